#pragma once

#include "platform/android/jni/JavaInterfaceProxy.h"

namespace AndroidNative::Private
{

/// A Java interface implemented on the game's side, made from the interface's name.
class JavaProxy : public JavaInterfaceProxy
{
public:
    explicit JavaProxy(const std::string& javaInterface) : JavaInterfaceProxy(javaInterface) {}
};

} // namespace AndroidNative::Private
