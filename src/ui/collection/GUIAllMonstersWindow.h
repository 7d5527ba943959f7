#pragma once

#include "player/monsters/MonsterTypes.h"
#include "ui/framework/GUIWindow.h"

#include <memory>
#include <string>
#include <vector>

class PrefabInfo;

namespace Engine
{
class RectTransform;
class ScrollRect;
class Text;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class GUIMonsterButton;
class GUIStarFaces;
class TextButton;

/// The catalogue of every collectable species, owned or not: one element at a time, grouped by natural grade,
/// five tiles to a row. The element buttons switch the element; a tile opens the species' entry.
class GUIAllMonstersWindow : public GUIWindow
{
public:
    static constexpr int MonsterInARow = 5;
    static constexpr float Distance = 96.0f;
    /// The height of the list's view, which the content's size delta is counted from.
    static constexpr float VIEW_HEIGHT = 700.0f;

    Engine::Handle<Engine::ScrollRect> m_Scroll;
    /// One per element, in ElementType order.
    std::vector<Engine::Handle<TextButton>> m_ElementBtns;
    Engine::Handle<Engine::RectTransform> m_CircleTrm;
    Engine::Handle<Engine::Text> m_Header;
    /// Entry i heads natural grade i + 1; only entry 0 is laid out, the others are copies of it.
    std::vector<Engine::Handle<GUIStarFaces>> m_AllGroups;
    /// How many grades the catalogue shows.
    int m_GradeCount = 5;

    void InInitWindow() override;
    void InShow() override;
    void Localize() override;

    void Handle_M_OnBtnClickClbck(GUIButtonBase* button);
    void HeroSelected(GUIButtonBase* button);
    /// Lays out the species of an element anew.
    void ShowElement(ElementType element);

    ElementType Element() const { return m_Element; }
    /// The tiles in view order, grade by grade.
    const std::vector<GUIMonsterButton*>& Tiles() const { return m_Tiles; }
    bool Prepared() const { return m_Prepared; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIAllMonstersWindow"; }

private:
    void Prepare();
    /// The tiles of one grade; the height that grade takes.
    float CreateButtons(int grade);
    void ReturnTiles();

    bool m_Prepared = false;
    ElementType m_Element = ElementType::Fire;
    std::vector<std::shared_ptr<PrefabInfo>> m_TileInfos;
    std::vector<GUIMonsterButton*> m_Tiles;
};

} // namespace RUI
