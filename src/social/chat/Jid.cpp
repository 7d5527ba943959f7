/*
 * Cuts an address into its parts on demand. The resource is split off before the "@" is looked
 * for, so an "@" inside a nickname is not taken for the user separator: "gl_1@host/a@b" has user
 * "gl_1", domain "host" and resource "a@b".
 */
#include "social/chat/Jid.h"

namespace Game::Network::Chat
{

namespace
{
std::string_view BarePart(std::string_view text)
{
    // Without a slash find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find('/'));
}
} // namespace

std::string Jid::Bare() const
{
    return std::string(BarePart(m_Text));
}

std::string Jid::User() const
{
    const std::string_view bare = BarePart(m_Text);
    const std::size_t at = bare.find('@');
    return at == std::string_view::npos ? std::string() : std::string(bare.substr(0, at));
}

std::string Jid::Domain() const
{
    const std::string_view bare = BarePart(m_Text);
    const std::size_t at = bare.find('@');
    return std::string(at == std::string_view::npos ? bare : bare.substr(at + 1));
}

std::string Jid::Resource() const
{
    const std::size_t slash = m_Text.find('/');
    // Only the first slash cuts, so "r@h/a/b" has the resource "a/b".
    return slash == std::string::npos ? std::string() : m_Text.substr(slash + 1);
}

bool Jid::HasResource() const
{
    return m_Text.find('/') != std::string::npos;
}

} // namespace Game::Network::Chat
