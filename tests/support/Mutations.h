#pragma once

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace Orv::Test
{

/// Damaged forms of a good input, as a broken connection, a bad disk or a hostile peer would deliver it: cut short,
/// bytes changed, emptied, noise, a document of the wrong shape, and huge sizes, counts and depths. Form n is the
/// same on every run. ORV_MUTATIONS sets how many forms a test feeds (the soak asks for many more than ctest) and
/// ORV_MUTATION_SEED where they start.
class Mutations
{
public:
    /// The forms to feed: ORV_MUTATIONS when set, else fallback.
    static int Count(int fallback)
    {
        const char* count = std::getenv("ORV_MUTATIONS");
        return count && std::atoi(count) > 0 ? std::atoi(count) : fallback;
    }
    /// The first form's number: ORV_MUTATION_SEED when set, else 0.
    static std::uint64_t First()
    {
        const char* seed = std::getenv("ORV_MUTATION_SEED");
        return seed ? std::strtoull(seed, nullptr, 10) : 0;
    }

    /// Form n of good.
    static std::string Of(const std::string& good, std::uint64_t n)
    {
        std::mt19937_64 random(n * 0x9E3779B97F4A7C15ull + 17);
        const auto below = [&random](std::size_t bound) { return bound == 0 ? 0 : random() % bound; };
        std::string bytes = good;
        switch (n % KINDS)
        {
        case 0: // cut short
            bytes.resize(below(bytes.size()));
            break;
        case 1: // one byte changed
            if (!bytes.empty())
                bytes[below(bytes.size())] = static_cast<char>(random());
            break;
        case 2: // emptied
            bytes.clear();
            break;
        case 3: // noise of about the same length
            bytes.resize(below(bytes.size() * 2 + 16));
            for (char& c : bytes)
                c = static_cast<char>(random());
            break;
        case 4: // a document of the wrong shape
            bytes = Reshaped(good, random);
            break;
        case 5: // a huge size, count or depth
            bytes = Huge(good, random);
            break;
        case 6: // a few bits flipped
            for (int flips = 1 + static_cast<int>(below(4)); flips > 0 && !bytes.empty(); --flips)
                bytes[below(bytes.size())] ^= static_cast<char>(1u << below(8));
            break;
        default: // a stretch repeated or dropped
        {
            const std::size_t from = below(bytes.size());
            const std::size_t length = below(bytes.size() - from + 1);
            if (random() % 2)
                bytes.insert(from, bytes.substr(from, length));
            else
                bytes.erase(from, length);
            break;
        }
        }
        return bytes;
    }

    static constexpr std::uint64_t KINDS = 8;

private:
    using Json = nlohmann::ordered_json;

    /// Every value of a document, parents before children.
    static void Collect(Json& value, std::vector<Json*>& out)
    {
        out.push_back(&value);
        if (value.is_structured())
            for (auto& child : value)
                Collect(child, out);
    }

    /// One value of the document, the document itself included, replaced by one of another type; a table of
    /// foreign documents when good is no JSON.
    static std::string Reshaped(const std::string& good, std::mt19937_64& random)
    {
        const Json others[] = {nullptr,
                               true,
                               -1,
                               0,
                               2147483648ll,
                               -9223372036854775807ll - 1,
                               1.5e308,
                               "",
                               "x",
                               "{}",
                               Json::array(),
                               Json::object(),
                               Json{1, "two", nullptr},
                               Json{{"value", Json{{"value", nullptr}}}}};
        Json document = Json::parse(good, nullptr, false);
        if (document.is_discarded())
            return others[random() % std::size(others)].dump();
        std::vector<Json*> values;
        Collect(document, values);
        *values[random() % values.size()] = others[random() % std::size(others)];
        return document.dump();
    }

    /// A value of the document replaced by a long text, a long array or a deep nest; a long run of one byte, or
    /// a deep nest, when good is no JSON.
    static std::string Huge(const std::string& good, std::mt19937_64& random)
    {
        const auto nest = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
        Json document = Json::parse(good, nullptr, false);
        const int kind = static_cast<int>(random() % 3);
        if (document.is_discarded())
            return kind == 0 ? nest(100000) : std::string(1 << 20, static_cast<char>(random()));
        std::vector<Json*> values;
        Collect(document, values);
        Json& victim = *values[random() % values.size()];
        if (kind == 0)
            return ReplaceDump(document, victim, nest(100000));
        if (kind == 1)
            victim = std::string(1 << 20, 'w');
        else
            victim = Json(std::vector<int>(100000, 7));
        return document.dump();
    }

    /// The document's text with victim written as raw text (a nest too deep to build as a value).
    static std::string ReplaceDump(Json& document, Json& victim, const std::string& raw)
    {
        const std::string marker = "\x01mutation\x01";
        victim = marker;
        std::string text = document.dump();
        const std::string quoted = Json(marker).dump();
        if (const auto at = text.find(quoted); at != std::string::npos)
            text.replace(at, quoted.size(), raw);
        return text;
    }
};

} // namespace Orv::Test
