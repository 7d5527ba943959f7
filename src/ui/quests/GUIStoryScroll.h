#pragma once

#include "engine/core/Component.h"
#include "player/quests/QuestTypes.h"

#include <glm/vec2.hpp>
#include <vector>

class ActiveMonster;
class MyMonster;
class PlayerInfo;
class QuestBase;

namespace Engine
{
class Canvas;
class GraphicRaycaster;
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class GUIDayElement;
class GUIPageQuests;
class GUIQuestBar;

/// The story tab of the quests page: the story quests as a map of nodes placed by each quest's grid position,
/// marked done, ready to claim or locked and linked to their parent. A tap on an open node opens the description
/// bar with the quest's text, reward and claim button, with the quest giver shown in 3D beside it.
class GUIStoryScroll final : public Engine::Component
{
public:
    static constexpr glm::vec2 Distances{100.0f, 200.0f};
    static constexpr float InitialOffset = 100.0f;
    static constexpr const char* QuestNameFormat = "q_{0}_h";
    static constexpr const char* QuestDescFormat = "q_{0}_d";
    static constexpr const char* QUEST_GIVER = "Isna_H_Earth";
    static constexpr int QUEST_GIVER_GRADE = 4;
    static constexpr int QUEST_GIVER_LAYER = 10;
    /// The link's colours: open and locked.
    static constexpr glm::vec4 LINK_OPEN{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr glm::vec4 LINK_LOCKED{0.5f, 0.5f, 0.5f, 1.0f};

    void InitStoryScroll(GUIPageQuests* page);
    void PrepareQuests(QuestListType questType, PlayerInfo* playerInfo);
    void SetVisible(bool visible);
    void UpdateQuestState(const QuestBase& quest);
    void OnQuestClicked(GUIButtonBase* node);
    void CloseClicked(GUIButtonBase* button);
    /// Writes the titles and the open bar again in the current language.
    void Localize();

    static void SetQuestState(GUIDayElement& node, const QuestBase& quest);

    GUIQuestBar* QuestMessage() const { return m_QuestMessage.Get(); }
    bool IsMessageShown() const;
    int ShownNodes() const { return currentlyActive; }
    const std::vector<GUIDayElement*>& Nodes() const { return m_AllElements; }
    const QuestBase* OpenQuest() const { return m_OpenQuest; }
    /// The quest giver on screen, or null.
    MyMonster* QuestGiver() const { return m_Monster; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIStoryScroll"; }

private:
    void SetMessageShown(bool shown);
    void ReturnQuestGiver();
    void ShowQuestGiver();
    void WriteNode(GUIDayElement& node, const QuestBase& quest);
    void FillMessage(QuestBase& quest);

    Engine::Handle<GUIDayElement> m_OneDay;
    Engine::Handle<GUIQuestBar> m_QuestMessage;
    Engine::Handle<GUIButtonBase> m_CloseStoryWindow;
    Engine::Handle<GUIButtonBase> m_BtnBackground;
    QuestListType m_Type = QuestListType::Quests;
    std::vector<GUIDayElement*> m_AllElements;
    int currentlyActive = 1;
    Engine::ScrollRect* m_Scroll = nullptr;
    Engine::Canvas* m_ScrollCanvas = nullptr;
    Engine::GraphicRaycaster* m_Raycaster = nullptr;
    Engine::Canvas* m_MessageCanvas = nullptr;
    Engine::GraphicRaycaster* m_MessageRaycaster = nullptr;
    GUIPageQuests* m_Parent = nullptr;
    PlayerInfo* m_PlayerInfo = nullptr;
    MyMonster* m_Monster = nullptr;
    ActiveMonster* m_QuestActiveMonster = nullptr;
    QuestBase* m_OpenQuest = nullptr;
};

} // namespace RUI
