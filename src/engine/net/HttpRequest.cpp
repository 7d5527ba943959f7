/*
 * Gives outcomes printable names and looks up response headers by name.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace Engine
{

const char* HttpOutcomeName(HttpOutcome outcome)
{
    switch (outcome)
    {
    case HttpOutcome::Pending:
        return "Pending";
    case HttpOutcome::Completed:
        return "Completed";
    case HttpOutcome::NetworkError:
        return "NetworkError";
    case HttpOutcome::TimedOut:
        return "TimedOut";
    case HttpOutcome::Aborted:
        return "Aborted";
    case HttpOutcome::Unreachable:
        return "Unreachable";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// Ignores case, so "content-type" finds "Content-Type". The first match wins, and a missing header
// gives the same empty string as one with an empty value.
std::string HttpResponse::Header(std::string_view name) const
{
    const auto same = [name](const std::string& other)
    {
        // Sizes are compared first because std::equal would otherwise read past a shorter name.
        return other.size() == name.size() && std::equal(other.begin(), other.end(), name.begin(),
                                                         [](char a, char b) {
                                                             // tolower is undefined for negative values, which a
                                                             // plain char can hold, hence the casts.
                                                             return std::tolower(static_cast<unsigned char>(a)) ==
                                                                    std::tolower(static_cast<unsigned char>(b));
                                                         });
    };
    for (const auto& [key, value] : headers)
        if (same(key))
            return value;
    return {};
}

} // namespace Engine
