#pragma once

#include <string>
#include <string_view>

namespace Game::Network::Chat
{

/// An XMPP address, "user@domain/resource", kept as the text the server sent. Parts are cut on the first "@" before
/// the domain and the first "/" after it; equality is that of the whole text.
class Jid
{
public:
    Jid() = default;
    explicit Jid(std::string text) : m_Text(std::move(text)) {}

    const std::string& ToString() const { return m_Text; }
    bool Empty() const { return m_Text.empty(); }
    /// The address without its resource.
    std::string Bare() const;
    /// The part before "@"; empty for a bare domain.
    std::string User() const;
    std::string Domain() const;
    /// The part after the first "/"; empty when there is none.
    std::string Resource() const;
    bool HasResource() const;

    bool operator==(const Jid& other) const = default;

private:
    std::string m_Text;
};

} // namespace Game::Network::Chat
