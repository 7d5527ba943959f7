/*
 * Writes one chat account as a small Lua file that returns a table with the password.
 * WriteProsodyAccount checks the login, builds the file name from it and lets LuaString quote the
 * password.
 */
#include "ChatAccounts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace DevServer
{

namespace
{
/// A Lua string literal holding the text exactly.
std::string LuaString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text)
    {
        // A quote or backslash gets a backslash in front, so a"b becomes a\"b and cannot end the
        // literal early.
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
        {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}
} // namespace

void WriteProsodyAccount(const std::filesystem::path& accountsFolder, const std::string& login,
                         const std::string& password)
{
    // The file name is the login: only plain names, so that no login reaches another path.
    const bool plain =
        !login.empty() && std::all_of(login.begin(), login.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!plain)
        throw std::invalid_argument("a chat login of letters and digits only, not \"" + login + "\"");
    // Logins that differ only in case share one file: Ab1 and ab1 both go to ab1.dat.
    std::string lower = login;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::filesystem::create_directories(accountsFolder);
    const std::filesystem::path file = accountsFolder / (lower + ".dat");
    std::ofstream out(file, std::ios::trunc);
    out << "return {\n\t[\"password\"] = " << LuaString(password) << ";\n};\n";
    // The stream does not throw by itself; a failed open and a failed write both show up here.
    if (!out.flush())
        throw std::runtime_error("cannot write the chat account " + file.string());
}

} // namespace DevServer
