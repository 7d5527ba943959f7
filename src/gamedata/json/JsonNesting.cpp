/*
 * Walks the text once with a depth counter and two string flags, so the check itself needs no
 * recursion.
 */
#include "gamedata/json/JsonNesting.h"

namespace Game::Utils::Json
{

bool NestsDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text)
    {
        if (inString)
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if ((c == '[' || c == '{') && ++depth > limit)
            return true;
        else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

} // namespace Game::Utils::Json
