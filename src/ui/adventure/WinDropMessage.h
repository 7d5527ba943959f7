#pragma once

#include "ui/framework/ScreenWindows.h"
#include "ui/framework/WinMessage.h"

#include <functional>

namespace Engine
{
class Node;
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIAbilitiesView;
class GUIMonsterInfo;
class GUIPowerUpNumbers;

/// The small message that announces what a fight gave or unlocked: a scroll or element stone, a dropped monster
/// with its numbers and abilities, a new planet or a completed difficulty. Its exit button is a text button whose
/// caption each message sets.
class WinDropMessage final : public WinMessage, public IDropMessageWindow
{
public:
    void InInitWindow() override;
    void InHide() override;
    void Localize() override;

    bool DropResources(ResourceType type, int amount) override;
    void ShowDropMonster(MyMonster& monster) override;
    void ShowNewStoryUnlocked(const Dungeon& dungeon, std::function<void()> callback) override;
    void ShowNewDifficultyCompleted(const DungeonDifficulty& difficulty, std::function<void()> callback) override;

    void SetOkBtnText(const std::string& key);

    Engine::UiImage* Image() const { return m_Image.Get(); }
    Engine::Text* DropName() const { return m_DropName.Get(); }
    Engine::Node* MonsterDrop() const { return m_MonsterDrop.Get(); }
    GUIMonsterInfo* MonsterInfo() const { return m_MonsterInfo.Get(); }
    GUIPowerUpNumbers* SummonNumbers() const { return m_SummonNumbers.Get(); }
    GUIAbilitiesView* AbilitiesView() const { return m_AbilitiesView.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinDropMessage"; }

private:
    /// The monster panel, or the picture, title and description of every other message.
    void ShowPanel(bool monster);
    void ShowDungeonBadge(const Dungeon& dungeon);

    Engine::Handle<Engine::UiImage> m_Image;
    Engine::Handle<Engine::Text> m_DropName;
    Engine::Handle<Engine::Node> m_MonsterDrop;
    Engine::Handle<GUIMonsterInfo> m_MonsterInfo;
    Engine::Handle<GUIPowerUpNumbers> m_SummonNumbers;
    Engine::Handle<GUIAbilitiesView> m_AbilitiesView;
    /// Kept by the new-planet and difficulty messages; run once when the window hides.
    std::function<void()> m_Callback;
};

} // namespace RUI
