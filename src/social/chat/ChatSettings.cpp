/*
 * Keeps the process-wide settings in one function-local static, so a reference from Get() stays
 * valid and shows whatever a later Set() stores.
 */
#include "social/chat/ChatSettings.h"

namespace Game::Network::Chat
{

namespace
{
ChatSettings& Current()
{
    static ChatSettings settings;
    return settings;
}
} // namespace

const ChatSettings& ChatSettings::Get()
{
    return Current();
}

void ChatSettings::Set(ChatSettings settings)
{
    Current() = std::move(settings);
}

} // namespace Game::Network::Chat
