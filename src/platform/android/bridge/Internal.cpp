/*
 * Fetches the current activity for the bridge's callers and writes its diagnostic lines.
 */
#include "platform/android/bridge/Internal.h"

#include "engine/core/Log.h"
#include "platform/android/wrappers/AndroidApp.h"

#include <stdexcept>

namespace AndroidNative::Private
{

std::shared_ptr<Android::App::Activity> Internal::GetCurrentActivity()
{
    auto activity = JavaObject::GetStatic<Android::App::Activity>(PLAYER_CLASS, "currentActivity");
    // Callers dereference the result without a check, so a null field has to become an exception
    // here.
    if (!activity)
        throw std::runtime_error("The game has no current activity");
    return activity;
}

void Internal::Diagnostic(const std::string& text)
{
    if (mDebug)
        Engine::Log::Info("{}", text);
}

} // namespace AndroidNative::Private
