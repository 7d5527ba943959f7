#pragma once

namespace Game::Network::Chat::Constants
{

// The keys of a chat message body: the top level holds the type and the data object, the rest sit in the data.
inline constexpr const char* MessageType = "mt";
inline constexpr const char* Data = "d";
inline constexpr const char* MessageId = "mi";
inline constexpr const char* PlayerId = "pi";
inline constexpr const char* PlayerName = "pn";
inline constexpr const char* Email = "e";
inline constexpr const char* Platform = "pl";
inline constexpr const char* IconId = "ii";
inline constexpr const char* SystemData = "sd";
inline constexpr const char* Text = "t";
// Named by the format but carried by no message.
inline constexpr const char* SystemMessageType = "smt";
inline constexpr const char* MonsterName = "mn_n";
inline constexpr const char* MonsterLevel = "mn_l";

} // namespace Game::Network::Chat::Constants
