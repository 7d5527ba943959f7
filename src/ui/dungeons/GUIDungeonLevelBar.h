#pragma once

#include "ui/framework/PrefabObjectUI.h"

class DungeonLevel;

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class GUIButtonWithPrice;
class GUIMonsterButton;
class GUINameAndIcons;
class WinDungeons;

/// One level of the dungeon window's right column: its name, the boss of its last wave and the other enemies as
/// icons, and a Battle button with the Energy price, or a lock while the level is closed.
class GUIDungeonLevelBar : public PrefabObjectUI
{
public:
    Engine::Handle<GUIMonsterButton> m_BtnBoss;
    Engine::Handle<GUINameAndIcons> m_MonstersList;
    Engine::Handle<GUIButtonWithPrice> m_BtnBattle;
    Engine::Handle<Engine::Node> m_LockImage;
    Engine::Handle<Engine::Text> m_LockText;
    Engine::Handle<Engine::UiImage> m_WhiteImage;

    void SetInfo(DungeonLevel& level, WinDungeons* window, int index);
    void SetActive(bool available);
    void ButtonWasClicked(GUIButtonBase* button);
    void Localize() override;
    void ClearForBuffer() override;
    /// The attention pulse of the white overlay, for every frame while a hint shows.
    void AnimateHint();

    DungeonLevel* GetLevel() const { return m_DungeonLevel; }
    bool IsAvailable() const { return m_Available; }
    int GetIndex() const { return m_Index; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIDungeonLevelBar"; }

protected:
    void Awake() override;

private:
    void ShowEnemies(const DungeonLevel& level);

    DungeonLevel* m_DungeonLevel = nullptr;
    WinDungeons* m_ParentWindow = nullptr;
    bool m_Available = true;
    int m_Index = 0;
};

} // namespace RUI
