#include "ui/framework/UiSound.h"

namespace RUI
{

namespace
{
std::function<void()>& ClickPlayer()
{
    static std::function<void()> player;
    return player;
}
} // namespace

void UiSound::SetClickPlayer(std::function<void()> player)
{
    ClickPlayer() = std::move(player);
}

void UiSound::PlayButtonClick()
{
    // A copy: the player may replace itself.
    if (auto player = ClickPlayer())
        player();
}

} // namespace RUI
