#pragma once

#include "ui/framework/GUIButtonBase.h"

#include <memory>

class Monster;
class MyMonster;

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIStarsController;

/// The square monster tile of the collection, the summon result, the catalogue and a level's boss: portrait,
/// element, grade stars (purple once awakened), level, a background that tells team members apart and an optional
/// selection marker.
class GUIMonsterButton : public GUIButtonBase, public ISelection
{
public:
    Engine::Handle<Engine::UiImage> m_Image;
    Engine::Handle<Engine::Text> m_Level;
    Engine::Handle<GUIStarsController> m_Stars;
    Engine::Handle<Engine::RectTransform> m_RTrsSelection;
    Engine::Handle<Engine::UiImage> m_ElementImage;
    Engine::Handle<Engine::UiImage> m_BackgroundImage;

    void SetInfo(MyMonster& monster) { UpdateMonsterValue(monster); }
    virtual void UpdateMonsterValue(MyMonster& monster);
    virtual void SetLevelText(const MyMonster& monster);
    /// A monster that nobody owns (a level's boss): never "Max".
    void UpdateMonsterValue(const Monster& monster, int grade, int level, int quality);
    /// A catalogue template at the maximum level of its natural grade.
    void SetShortMonsterInfo(const Monster& monster);
    /// The in-team look; an unchanged value changes nothing.
    void SetSelected(bool selected);
    bool Selected() const { return m_Selected; }
    MyMonster* ShownMonster() const { return m_MyMonster; }
    const Monster* CatalogueMonster() const { return m_Monster; }
    bool HasSelection() const { return m_Selection != nullptr; }

    void Select(GUIPrefabs prefabType) override;
    void Deselect() override;
    void ClearForBuffer() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIMonsterButton"; }

private:
    void ShowTemplate(const Monster& monster);

    bool m_Selected = false;
    MyMonster* m_MyMonster = nullptr;
    const Monster* m_Monster = nullptr;
    std::shared_ptr<PrefabInfo> m_Selection;
};

/// The large monster tile: the small tile's picture with the monster's name and role, and "Level 12".
class GUIMonsterInfo : public GUIMonsterButton
{
public:
    Engine::Handle<Engine::Text> m_MonsterName;
    Engine::Handle<Engine::Text> m_MonsterType;

    void UpdateMonsterValue(MyMonster& monster) override;
    void SetLevelText(const MyMonster& monster) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIMonsterInfo"; }
};

} // namespace RUI
