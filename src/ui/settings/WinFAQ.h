#pragma once

#include "ui/framework/GUIWindow.h"

#include <string>
#include <vector>

namespace Engine
{
class RectTransform;
class Text;
} // namespace Engine

namespace RUI
{

class GUIResources;
class VeskScroll;

/// The help window: every battle effect a player can meet, one row per effect and direction, with its icon and
/// its description. The rows are built at the first show and written again in every language.
class WinFAQ final : public GUIWindow
{
public:
    /// One row: the icon's name and how the description is made.
    struct Row
    {
        std::string m_Icon;
        int m_BuffType = 0;
        int m_Value = 0;
        int m_Characteristic = 0;
    };

    /// The rows in order, from the buff kinds and characteristics the battle lets the help list.
    static std::vector<Row> MakeRows();

    void InInitWindow() override;
    void InShow() override;
    void Localize() override;

    void AddBuffBar();
    const std::vector<Engine::Handle<GUIResources>>& Tiles() const { return m_AllBuffs; }
    std::size_t RowCount() const { return m_Rows.size(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinFAQ"; }

private:
    void PrepareBuffs();
    void WriteRows();

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::RectTransform> m_BuffsParentTrm;
    Engine::Handle<VeskScroll> m_Scroll;
    std::vector<Engine::Handle<GUIResources>> m_AllBuffs;
    float m_BuffCellHeight = 0.0f;
    bool m_BuffsLoaded = false;
    std::vector<Row> m_Rows;
};

} // namespace RUI
