/*
 * Turns a monster's JSON text into a checked Recipe, throwing at the first entry that does not
 * fit, so a caller gets a filled recipe or none. Plan and element are looked up in fixed tables;
 * the element's colours fill the palette, the recipe's own colours overwrite them, and the parts
 * are read last because they may name a palette colour. A source string travels through the
 * helpers only to start the error messages.
 */
#include "Recipe.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ModelGen
{

namespace
{

// One element's default colours as hex text, parsed when a recipe uses them. The name is compared
// exactly, so "fire" finds nothing.
struct ElementPalette
{
    const char* element;
    std::array<const char*, 6> colors; // body, belly, accent, glow, eye, horn
};

// Each element leads the palette; a recipe overrides single colours.
constexpr std::array<ElementPalette, 6> ELEMENTS = {{
    {"Fire", {"#e8572c", "#ffd08a", "#8a2c17", "#ffc23a", "#3a1408", "#f4e6c8"}},
    {"Water", {"#3b8ee8", "#c4ecff", "#1e4c9c", "#7ff0ff", "#0c1a40", "#e8f4ff"}},
    {"Air", {"#7fd69a", "#f0ffe6", "#2f8a78", "#d8ffe8", "#10302a", "#f4f0dc"}},
    {"Earth", {"#a8794a", "#ecd6a4", "#5f7d34", "#ffcf6a", "#2a1a0c", "#ece0c4"}},
    {"Light", {"#f7d75c", "#fff8dc", "#e8963a", "#fffbe0", "#4a2c0a", "#fff4d0"}},
    {"Dark", {"#7c4cbc", "#d8bcff", "#2c1a46", "#e07cff", "#12061e", "#e8dcf4"}},
}};
// Slot i names colour i of each ElementPalette row, so both orders must change together.
constexpr std::array<const char*, 6> PALETTE_KEYS = {"body", "belly", "accent", "glow", "eye", "horn"};

// The spelling a recipe uses for a Plan; a new enumerator cannot be chosen from a recipe until it
// has a row in PLANS.
struct PlanName
{
    const char* name;
    Plan plan;
};
constexpr std::array<PlanName, 6> PLANS = {{{"biped", Plan::Biped},
                                            {"quadruped", Plan::Quadruped},
                                            {"flyer", Plan::Flyer},
                                            {"serpent", Plan::Serpent},
                                            {"blob", Plan::Blob},
                                            {"golem", Plan::Golem}}};

// Reads #rrggbb into channels from 0 to 1 with alpha 1: in "#e8572c" the red pair e8 is 232, and
// 232 / 255 is about 0.91.
glm::vec4 ParseColor(const std::string& text, const std::string& where)
{
    if (text.size() != 7 || text[0] != '#')
        throw RecipeError(where + ": a colour is written #rrggbb, not \"" + text + "\"");
    glm::vec4 color(1.0f);
    for (int i = 0; i < 3; ++i)
    {
        std::size_t used = 0;
        const std::string pair = text.substr(1 + 2 * static_cast<std::size_t>(i), 2);
        int value = 0;
        try
        {
            value = std::stoi(pair, &used, 16);
        }
        catch (const std::exception&)
        {
            used = 0;
        }
        // stoi stops quietly at the first character it cannot use: "1g" yields 1 with a count of
        // 1, so the count is what rejects it.
        if (used != 2)
            throw RecipeError(where + ": \"" + text + "\" is not a colour");
        color[i] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

// A missing key yields the fallback, but a key that is present must hold a number above 0; null,
// text, 0 and negatives throw.
float Number(const nlohmann::json& object, const char* key, float fallback, const std::string& where)
{
    if (!object.contains(key))
        return fallback;
    if (!object[key].is_number() || object[key].get<float>() <= 0.0f)
        throw RecipeError(where + ": \"" + key + "\" must be a number above 0");
    return object[key].get<float>();
}

} // namespace

Recipe ParseRecipe(const std::string& text, const std::string& species, const std::string& source)
{
    nlohmann::json json;
    try
    {
        json = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        throw RecipeError(source + ": " + error.what());
    }
    if (!json.is_object())
        throw RecipeError(source + ": a recipe is an object");
    Recipe recipe;
    recipe.species = species;

    // A missing plan reads as "", which matches no row and ends in the same error as a misspelt
    // one.
    const std::string plan = json.value("plan", "");
    const auto* found = std::find_if(PLANS.begin(), PLANS.end(), [&](const PlanName& p) { return plan == p.name; });
    if (found == PLANS.end())
        throw RecipeError(source + ": unknown body plan \"" + plan + "\"");
    recipe.plan = found->plan;

    recipe.element = json.value("element", "");
    const auto* element = std::find_if(ELEMENTS.begin(), ELEMENTS.end(),
                                       [&](const ElementPalette& e) { return recipe.element == e.element; });
    if (element == ELEMENTS.end())
        throw RecipeError(source + ": unknown element \"" + recipe.element + "\"");
    // Filling all six keys first lets a recipe override a single colour while the others still
    // resolve.
    for (std::size_t i = 0; i < PALETTE_KEYS.size(); ++i)
        recipe.palette[PALETTE_KEYS[i]] = ParseColor(element->colors[i], source);
    if (json.contains("palette"))
    {
        if (!json["palette"].is_object())
            throw RecipeError(source + ": \"palette\" is an object of colours");
        for (const auto& [key, value] : json["palette"].items())
        {
            if (!value.is_string())
                throw RecipeError(source + ": palette \"" + key + "\" must be a colour");
            recipe.palette[key] = ParseColor(value.get<std::string>(), source + ": palette \"" + key + "\"");
        }
    }

    recipe.size = Number(json, "size", 1.0f, source);
    recipe.head = Number(json, "head", 1.0f, source);
    recipe.bulk = Number(json, "bulk", 1.0f, source);
    recipe.eyes = Number(json, "eyes", 1.0f, source);
    recipe.body = json.value("body", "");
    // Each plan knows its own body variants; any other name would be quietly drawn as the plain body.
    const bool knownBody = recipe.body.empty() || (recipe.plan == Plan::Golem && recipe.body == "boulder") ||
                           (recipe.plan == Plan::Blob && recipe.body == "crystal");
    if (!knownBody)
        throw RecipeError(source + ": unknown body \"" + recipe.body + "\" for the plan \"" + plan + "\"");

    // Iterating an object would walk its values as if they were entries, so the type is settled
    // before the loop.
    if (json.contains("parts") && !json["parts"].is_array())
        throw RecipeError(source + ": \"parts\" is a list");
    int index = 0;
    for (const auto& entry : json.value("parts", nlohmann::json::array()))
    {
        // The count advances before the entry is checked and starts at 0, so the first entry is
        // reported as "part 0".
        const std::string where = source + ": part " + std::to_string(index++);
        if (!entry.is_object() || !entry.contains("part") || !entry["part"].is_string())
            throw RecipeError(where + " needs a \"part\" name");
        PartRecipe part;
        part.part = entry["part"].get<std::string>();
        part.style = entry.value("style", "");
        part.size = Number(entry, "size", 1.0f, where);
        // A leading # marks a literal colour, anything else a palette key. The lookup runs after
        // the overrides, so the default "accent" follows the recipe's own accent.
        const std::string color = entry.value("color", "accent");
        if (!color.empty() && color[0] == '#')
            part.color = ParseColor(color, where);
        else if (recipe.palette.count(color))
            part.color = recipe.palette.at(color);
        else
            throw RecipeError(where + ": unknown colour \"" + color + "\"");
        recipe.parts.push_back(part);
    }
    return recipe;
}

// The file name without its extension becomes the species, and the path prefixes the error
// messages.
Recipe LoadRecipe(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw RecipeError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseRecipe(text.str(), file.stem().string(), file.string());
}

} // namespace ModelGen
