#pragma once

#include "engine/core/Component.h"
#include "ui/framework/GUIWindow.h"

#include <string>
#include <vector>

class ScrollSummon;
namespace Engine
{
class RectTransform;
class Text;
} // namespace Engine

namespace RUI
{

/// One row of the chances table: a step or grade on the left, its chance on the right.
class GUIChanceBar final : public Engine::Component
{
public:
    Engine::Handle<Engine::Text> m_LeftLabel;
    Engine::Handle<Engine::Text> m_RightLabel;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIChanceBar"; }
};

/// The table of the success chance of every rune level step, or of the grade chances of a summon scroll. Rows are
/// copied from the two laid-out templates, even and odd, as they are first needed, and kept.
class WinChancesTable final : public GUIWindow
{
public:
    static constexpr int RUNE_ROWS = 15;
    static constexpr int GRADE_ROWS = 5;
    static constexpr float ROW_HEIGHT = 30.0f;

    void ShowRuneChances();
    void ShowGradeChances(const ScrollSummon& summon);
    void PrepareWindow(int size);
    void Localize() override;

    /// A chance as the table writes it: the shortest form of at most seven digits, then "%".
    static std::string FormatChance(float chance);

    int ActiveCells() const { return m_ActiveCells; }
    GUIChanceBar* Row(int index) const;
    Engine::Text* Header() const { return m_Header.Get(); }
    Engine::RectTransform* BackWindow() const { return m_BackWindow.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinChancesTable"; }

private:
    void Open();

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::RectTransform> m_BackWindow;
    Engine::Handle<GUIChanceBar> m_ChancesHeader;
    std::vector<Engine::Handle<GUIChanceBar>> m_Chances;
    int m_ActiveCells = 0;
    bool m_TemplatesParked = false;
};

} // namespace RUI
