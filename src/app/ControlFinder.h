#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Node;
}

namespace App
{

/// A tappable control as a player sees it: buttons, toggles, sliders, text fields and scroll views.
struct ControlInfo
{
    Engine::Node* node = nullptr;
    std::string name;
    std::string text;  ///< the first label under it, or empty
    glm::vec4 rect{0}; ///< x, y, width, height in pixels from the screen's top left
    bool visible = false;
};

/// Finds controls and texts in the loaded scenes and tells whether a player could see and reach them.
namespace ControlFinder
{

/// Every tappable control of every scene in tree order, visible or not.
std::vector<ControlInfo> All();
/// The first visible control of that name, else the first of that name; none when there is no such node.
bool Find(std::string_view name, ControlInfo& out);
/// The visible control whose label reads text (or the control around a visible text of it); of several, the first
/// that a press would reach.
bool FindByText(std::string_view text, ControlInfo& out);
/// Whether a visible label shows text.
bool TextVisible(std::string_view text);
/// Visible labels that read as a missing text ("!!!" and a key, or no localisation at all).
std::vector<std::string> MissingTexts();
/// The node a press at this screen point (pixels from the bottom left) would reach, or null.
Engine::Node* HitAt(glm::vec2 screenPoint);
/// Whether a press at the control's centre reaches the control itself rather than something over it.
bool Reaches(const ControlInfo& control);
/// The centre of the rectangle in screen pixels from the bottom left.
glm::vec2 Centre(const ControlInfo& control);

} // namespace ControlFinder

} // namespace App
