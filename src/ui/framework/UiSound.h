#pragma once

#include <functional>

namespace RUI
{

/// The shared click of buttons and toggles. The sound manager plugs its player in when it exists; until then, and
/// in tests without sound, the click is silent.
class UiSound
{
public:
    static void SetClickPlayer(std::function<void()> player);
    static void PlayButtonClick();
};

} // namespace RUI
