#pragma once

#include <string>

namespace VeskNet
{

/// What the web view reports of one evaluated script (and of its other events): which evaluation, whether the
/// script ran ("0") and the value it gave, as text.
struct WebViewResult
{
    std::string identifier;
    std::string resultCode;
    std::string data;
};

} // namespace VeskNet
