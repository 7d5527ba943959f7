#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reading the text of field values. Each function throws std::invalid_argument with a short reason.
namespace Engine::FieldParsing
{

bool ParseBool(std::string_view text);
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
/// Words separated by white space or commas.
std::vector<std::string_view> SplitWords(std::string_view text);
std::vector<float> ParseFloats(std::string_view text);
std::vector<int> ParseInts(std::string_view text);
glm::vec2 ParseVec2(std::string_view text);
glm::vec3 ParseVec3(std::string_view text);
glm::vec4 ParseVec4(std::string_view text);
/// "#RRGGBB" or "#RRGGBBAA"; nullopt when the text does not start with '#'.
std::optional<glm::vec4> ParseHexColour(std::string_view text);

} // namespace Engine::FieldParsing
