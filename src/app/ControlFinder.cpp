/*
 * Walks the node trees of the loaded scenes to list controls and match label texts, then judges
 * whether a player could see or press what it finds. Visibility comes from the node's screen
 * rectangle and the canvases, groups and masks above it, while reach comes from a raycast at the
 * control's centre. Each query walks the trees afresh and keeps nothing, so a ControlInfo is a
 * snapshot whose node pointer is good only while that node lives. ControlInfo measures y from the
 * top of the screen, but the raycast and the inner rectangles measure it from the bottom, and
 * Centre converts between them.
 */
#include "app/ControlFinder.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>

namespace App::ControlFinder
{

namespace
{

// A label counts as missing when it merely starts with this prefix, since a key follows it, but
// NO_TABLE must match the whole label.
constexpr std::string_view MISSING_PREFIX = "!!!";
constexpr std::string_view NO_TABLE = "No Localization File Found";

bool IsControl(const Engine::Node& node)
{
    return node.GetComponent<Engine::Selectable>() || node.GetComponent<Engine::InputField>() ||
           node.GetComponent<Engine::ScrollRect>();
}

// Visits a parent before its children, and children by index. That order decides which match is
// the first in Find and FindByText. The child count is read again on each turn, so a visit that
// adds or removes children changes what is walked.
void Walk(Engine::Node& node, const std::function<void(Engine::Node&)>& visit)
{
    visit(node);
    for (int i = 0; i < node.ChildCount(); ++i)
        Walk(*node.Child(i), visit);
}

// There is no way to stop the walk early, so callers that have their answer keep a flag and ignore
// the remaining nodes.
void WalkAll(const std::function<void(Engine::Node&)>& visit)
{
    for (Engine::Scene* scene : Engine::World::Get().Scenes())
        for (Engine::Node* root : scene->Roots())
            Walk(*root, visit);
}

/// The rectangle on screen, pixels from the bottom left: x, y, width, height.
glm::vec4 ScreenRect(const Engine::RectTransform& rect)
{
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);
    // Taking the lowest and highest of the four corners gives an upright box even for a rotated or
    // mirrored rectangle. Corners spanning 10 to 110 across and 20 to 60 up give 10, 20, 100, 40.
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    for (const auto& c : corners)
    {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// Shown: active, under an enabled canvas, not faded out, with some area on the screen.
bool Shown(const Engine::Node& node, const glm::vec4& rect)
{
    if (!node.ActiveInHierarchy())
        return false;
    // Starts at the node itself and climbs to the root, so one disabled canvas or fully faded
    // group anywhere above hides it.
    for (const Engine::Node* n = &node; n; n = n->Parent())
    {
        if (auto* canvas = n->GetComponent<Engine::Canvas>(); canvas && !canvas->Enabled())
            return false;
        if (auto* group = n->GetComponent<Engine::CanvasGroup>(); group && group->Alpha() <= 0.0f)
            return false;
        // Clipped away whole by a mask around it (a row scrolled out of its list).
        auto* maskRect = n->GetComponent<Engine::RectTransform>();
        // A mask on the node itself is skipped, because only masks further up are tested for
        // clipping it.
        if (n != &node && maskRect && n->GetComponent<Engine::RectMask>())
        {
            const glm::vec4 m = ScreenRect(*maskRect);
            // Touching edges count as outside. With a mask from y 100 to 300, a row starting at
            // 300 is hidden, while one starting at 299 still counts as shown.
            if (rect.x >= m.x + m.z || rect.x + rect.z <= m.x || rect.y >= m.y + m.w || rect.y + rect.w <= m.y)
                return false;
        }
    }
    if (!node.GetComponentInParent<Engine::Canvas>())
        return false;
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    return rect.z > 0.0f && rect.w > 0.0f && rect.x < w && rect.y < h && rect.x + rect.z > 0.0f &&
           rect.y + rect.w > 0.0f;
}

bool TextShown(const Engine::Text& text)
{
    auto* rect = text.GetNode().GetComponent<Engine::RectTransform>();
    return text.IsActiveAndEnabled() && rect && Shown(text.GetNode(), ScreenRect(*rect));
}

ControlInfo Describe(Engine::Node& node)
{
    ControlInfo info;
    info.node = &node;
    info.name = node.Name();
    // Without a rectangle the control is still listed, but keeps its zero rect and stays not
    // visible.
    if (auto* label = node.GetComponentInChildren<Engine::Text>())
        info.text = label->GetText();
    if (auto* rect = node.GetComponent<Engine::RectTransform>())
    {
        const glm::vec4 r = ScreenRect(*rect);
        info.visible = Shown(node, r);
        // Flips y to the top-left origin. On a screen 900 high, a control 50 high whose bottom is
        // at 100 gets y 750.
        info.rect = {r.x, static_cast<float>(Engine::Screen::Height()) - r.y - r.w, r.z, r.w};
    }
    return info;
}

} // namespace

std::vector<ControlInfo> All()
{
    std::vector<ControlInfo> found;
    WalkAll(
        [&](Engine::Node& node)
        {
            if (IsControl(node))
                found.push_back(Describe(node));
        });
    return found;
}

bool Find(std::string_view name, ControlInfo& out)
{
    bool any = false;
    for (ControlInfo& control : All())
    {
        if (control.name != name)
            continue;
        if (control.visible)
        {
            out = control;
            return true;
        }
        // Only the first hidden match is held as the fallback, and a visible one found later
        // overwrites it. With no match, out is left untouched.
        if (!any)
            out = control;
        any = true;
    }
    return any;
}

bool FindByText(std::string_view text, ControlInfo& out)
{
    // A player taps the text in reach: a match under a window that covers it gives way to a later one on top.
    bool found = false;
    bool reached = false;
    WalkAll(
        [&](Engine::Node& node)
        {
            auto* label = node.GetComponent<Engine::Text>();
            // The cheap tests come first, so the climb through the parents in TextShown runs only
            // for labels that read exactly as asked.
            if (reached || !label || label->GetText() != text || !TextShown(*label))
                return;
            // Takes the nearest control at or above the label. A label with no control around it
            // is passed over, and the search goes on.
            for (Engine::Node* n = &node; n; n = n->Parent())
                if (IsControl(*n))
                {
                    const ControlInfo control = Describe(*n);
                    reached = Reaches(control);
                    // The first match is stored even if covered, and after that only a reachable
                    // one replaces it. If A and B are covered and C is not, out holds A, then C.
                    if (!found || reached)
                        out = control;
                    found = true;
                    return;
                }
        });
    return found;
}

bool TextVisible(std::string_view text)
{
    bool seen = false;
    WalkAll(
        [&](Engine::Node& node)
        {
            // Part of a label is enough here, unlike in FindByText, so an empty text matches any
            // shown label.
            if (auto* label = node.GetComponent<Engine::Text>();
                !seen && label && label->GetText().find(text) != std::string::npos && TextShown(*label))
                seen = true;
        });
    return seen;
}

std::vector<std::string> MissingTexts()
{
    std::vector<std::string> missing;
    WalkAll(
        [&](Engine::Node& node)
        {
            auto* label = node.GetComponent<Engine::Text>();
            if (label && (label->GetText().starts_with(MISSING_PREFIX) || label->GetText() == NO_TABLE) &&
                TextShown(*label))
                missing.push_back(label->GetText());
        });
    return missing;
}

Engine::Node* HitAt(glm::vec2 screenPoint)
{
    Engine::EventSystem* events = Engine::EventSystem::Current();
    return events ? events->Raycast(screenPoint) : nullptr;
}

bool Reaches(const ControlInfo& control)
{
    Engine::Node* hit = HitAt(Centre(control));
    // A press often lands on a child, such as a button's label, so a hit below the control counts
    // as well. Only the centre is tried: a control half off the screen can be visible and still
    // not be reached.
    return hit && (hit == control.node || hit->IsChildOf(control.node));
}

glm::vec2 Centre(const ControlInfo& control)
{
    const float height = static_cast<float>(Engine::Screen::Height());
    // Turns the top-left rectangle back to the raycast's origin. With height 900, y 750 and a
    // control 50 high, the centre is at 900 - 775 = 125.
    return {control.rect.x + control.rect.z * 0.5f, height - (control.rect.y + control.rect.w * 0.5f)};
}

} // namespace App::ControlFinder
