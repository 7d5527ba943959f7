/*
 * Works out a member's nickname on first request and caches it in m_Id, which holds because m_Name
 * has no setter.
 */
#include "social/chat/ChatMember.h"

namespace Game::Network::Chat
{

const std::string& ChatMember::GetPlayerId() const
{
    if (!m_Id)
        m_Id = m_Name.HasResource() ? m_Name.Resource() : m_Name.ToString();
    return *m_Id;
}

} // namespace Game::Network::Chat
