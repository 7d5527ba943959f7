#pragma once

#include <glm/vec4.hpp>

namespace Engine
{
class Graphic;
}

namespace RUI
{

/// The named colours of the controls: the blocked, unaffordable and greyed looks and the alternating rows.
struct GUIColors
{
    static constexpr glm::vec4 DEFAULT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 HALF_DEFAULT{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr glm::vec4 INVISIBLE{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr glm::vec4 NON_INTER{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr glm::vec4 NOT_ENOUGHT_RESOURCES{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 INACTIVE_GREY{0.7f, 0.7f, 0.7f, 1.0f};
    static constexpr glm::vec4 QUEST_BAR_BG_EVEN{70.0f / 255.0f, 65.0f / 255.0f, 125.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 QUEST_BAR_BG_ODD{46.0f / 255.0f, 46.0f / 255.0f, 84.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 EVENT_BAR_BG_EVEN{113.0f / 255.0f, 82.0f / 255.0f, 15.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 EVENT_BAR_BG_ODD{149.0f / 255.0f, 132.0f / 255.0f, 0.0f, 1.0f};

    /// The background of list row `index`: quest, language and chat rows.
    static glm::vec4 QuestRowColor(int index) { return index % 2 == 0 ? QUEST_BAR_BG_EVEN : QUEST_BAR_BG_ODD; }
    static glm::vec4 EventRowColor(int index) { return index % 2 == 0 ? EVENT_BAR_BG_EVEN : EVENT_BAR_BG_ODD; }

    /// Colours a graphic of a template. The named colours are multiplied into the colour the template gave it
    /// (the theme's gold, blue or text colour), so DEFAULT shows the template's own look and HALF_DEFAULT the same
    /// at half opacity. Nothing without a graphic.
    static void Paint(Engine::Graphic* graphic, const glm::vec4& colour);
    /// The named colour last painted on it (DEFAULT when none was).
    static glm::vec4 PaintOf(const Engine::Graphic& graphic);
};

} // namespace RUI
