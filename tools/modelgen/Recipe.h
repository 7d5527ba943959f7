#pragma once

// A monster's recipe: its body plan, its element, a few proportions and the parts it wears. Read from
// content/monsters/<Species>.json; a mistake throws RecipeError naming the file and the entry.
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ModelGen
{

class RecipeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum class Plan
{
    Biped,
    Quadruped,
    Flyer,
    Serpent,
    Blob,
    Golem,
};

struct PartRecipe
{
    std::string part;  // horns, wings, tail, shell, weapon, ears, crest, ...
    std::string style; // the part's own variants, e.g. "bat" wings or a "club"
    float size = 1.0f;
    glm::vec4 color{1.0f};
};

struct Recipe
{
    std::string species;
    Plan plan = Plan::Biped;
    std::string element;
    float size = 1.0f;                        // the whole creature
    float head = 1.0f;                        // the head against the body
    float bulk = 1.0f;                        // the body's girth
    float eyes = 1.0f;                        // eye size
    std::string body;                         // a plan's body variant ("boulder" for a golem)
    std::map<std::string, glm::vec4> palette; // body, belly, accent, glow, eye, horn
    std::vector<PartRecipe> parts;

    glm::vec4 Color(const std::string& key) const { return palette.at(key); }
};

Recipe LoadRecipe(const std::filesystem::path& file);
Recipe ParseRecipe(const std::string& text, const std::string& species, const std::string& source);

} // namespace ModelGen
