/*
 * Lays out a quest list as a map of nodes and opens a message bar with a quest giver for the node
 * clicked. PrepareQuests binds nodes to quests by storing the quest id in m_Index; clicks, state
 * updates and localization all find the quest again through that id and m_Type. The message bar is
 * a GUIQuestBar whose texts are rearranged after it fills itself. SetMessageShown(false) is the
 * common way to close it, so the quest giver and m_OpenQuest are released together.
 * InitStoryScroll must run before the rest.
 */
#include "ui/quests/GUIStoryScroll.h"

#include "battle/field/ActiveMonster.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/monsters/MyMonster.h"
#include "player/quests/QuestBase.h"
#include "player/quests/QuestsManager.h"
#include "presentation/camera/CameraTrackerUI.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/IGuiHost.h"
#include "ui/quests/GUIPageQuests.h"
#include "ui/quests/GUIQuestBar.h"
#include "ui/widgets/GUIDayElement.h"

#include <algorithm>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIStoryScroll);

using Game::LocalizeHelper;

namespace
{

// Puts the id into the format first and uses the result as the localization key: a format
// "Name{0}" with id 7 would look up "Name7".
std::string QuestText(const char* format, int questId)
{
    return LocalizeHelper::LocalizeString(Game::FormatText(format, {questId}));
}

} // namespace

void GUIStoryScroll::VisitFields(Engine::FieldVisitor& v)
{
    Component::VisitFields(v);
    v.Ref("m_OneDay", m_OneDay);
    v.Ref("m_QuestMessage", m_QuestMessage);
    v.Ref("m_CloseStoryWindow", m_CloseStoryWindow);
    v.Ref("m_BtnBackground", m_BtnBackground);
}

// Meant to run once per scroll. A second call would add the click listeners again and forget the
// node copies made so far.
void GUIStoryScroll::InitStoryScroll(GUIPageQuests* page)
{
    m_Parent = page;
    m_AllElements.clear();
    if (m_OneDay)
    {
        // The template node is also the first map node, so a list of five quests needs only four
        // copies.
        m_AllElements.push_back(m_OneDay.Get());
        m_OneDay->m_OnBtnClickClbck.Add(this, &GUIStoryScroll::OnQuestClicked);
    }
    m_ScrollCanvas = GetNode().GetComponent<Engine::Canvas>();
    m_Raycaster = GetNode().GetComponent<Engine::GraphicRaycaster>();
    if (m_QuestMessage)
    {
        m_MessageCanvas = m_QuestMessage->GetNode().GetComponent<Engine::Canvas>();
        m_MessageRaycaster = m_QuestMessage->GetNode().GetComponent<Engine::GraphicRaycaster>();
    }
    for (GUIButtonBase* close : {m_CloseStoryWindow.Get(), m_BtnBackground.Get()})
        if (close)
            close->m_OnBtnClickClbck.Add(this, &GUIStoryScroll::CloseClicked);
    m_Scroll = GetNode().GetComponentInChildren<Engine::ScrollRect>(true);
    // Comes after the canvas and raycaster have been looked up, because it works through those
    // pointers.
    SetMessageShown(false);
}

// Claimed takes precedence over completed, so the check mark and the ready mark are never shown
// together. The link is hidden for a quest without a parent (id 0) and takes the open colour once
// the quest is active, completed or claimed.
void GUIStoryScroll::SetQuestState(GUIDayElement& node, const QuestBase& quest)
{
    const bool claimed = quest.IsQuestClaimed();
    const bool completed = !claimed && quest.IsQuestCompleted();
    const bool available = claimed || completed || quest.IsQuestActive();
    if (Engine::Node* done = node.CheckMark())
        done->SetActive(claimed);
    if (Engine::Node* ready = node.ReadyMark())
        ready->SetActive(completed);
    if (Engine::UiImage* link = node.AvailableImage())
    {
        link->GetNode().SetActive(quest.m_ParentQuestId != 0);
        link->SetColor(available ? LINK_OPEN : LINK_LOCKED);
    }
}

void GUIStoryScroll::WriteNode(GUIDayElement& node, const QuestBase& quest)
{
    if (node.DayName())
        node.DayName()->SetText(QuestText(QuestNameFormat, quest.m_QuestId));
}

// Binds the nodes to a quest list. For the same list and the same non-null player only the states
// are refreshed; a change of either lays out everything again.
void GUIStoryScroll::PrepareQuests(QuestListType questType, PlayerInfo* playerInfo)
{
    if (questType == m_Type && m_PlayerInfo == playerInfo && m_PlayerInfo)
    {
        for (GUIDayElement* node : m_AllElements)
            if (QuestBase* quest = QuestsManager::GetQuest(m_Type, node->m_Index))
                SetQuestState(*node, *quest);
        return;
    }
    m_PlayerInfo = playerInfo;
    m_Type = questType;
    const QuestMap& quests = QuestsManager::GetAllQuests(questType);
    // Nodes are added but never destroyed: going from 20 quests to 12 keeps 20 nodes and hides the
    // last 8 below.
    while (m_OneDay && static_cast<int>(m_AllElements.size()) < quests.Count())
    {
        Engine::Node* copy = Engine::Node::Instantiate(m_OneDay->GetNode(), m_OneDay->GetNode().Parent());
        copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
        auto* node = copy->GetComponent<GUIDayElement>();
        node->m_OnBtnClickClbck.Add(this, &GUIStoryScroll::OnQuestClicked);
        m_AllElements.push_back(node);
    }
    float depth = 0.0f;
    GesturesIconDataBase* icons = GesturesIconDataBase::Instance();
    std::size_t k = 0;
    for (const auto& [id, quest] : quests)
    {
        if (k >= m_AllElements.size() || !quest)
            break;
        GUIDayElement& node = *m_AllElements[k++];
        WriteNode(node, *quest);
        if (!quest->m_IconName.empty() && icons && node.Icon())
            node.Icon()->SetSprite(icons->GetGestureSprite(quest->m_IconName));
        // y grows downwards from the top offset and is negated for the anchored position, where up
        // is positive. The largest y is kept in depth to size the scroll content.
        const float y = InitialOffset + Distances.y * quest->m_PosY;
        if (Engine::RectTransform* rect = node.m_RectTransform())
            rect->SetAnchoredPosition({Distances.x * quest->m_PosX, -y});
        // Must be set before the node can be clicked or updated, as the id is its only tie to the
        // quest.
        node.m_Index = id;
        SetQuestState(node, *quest);
        depth = std::max(depth, y);
    }
    // The content height follows the lowest node, less a fixed 600: a depth of 2000 gives a size
    // delta of 1400.
    if (m_Scroll && m_Scroll->Content())
        m_Scroll->Content()->SetSizeDelta({0.0f, depth - 600.0f});
    const int count = std::min(quests.Count(), static_cast<int>(m_AllElements.size()));
    for (int i = 0; i < static_cast<int>(m_AllElements.size()); ++i)
        m_AllElements[static_cast<std::size_t>(i)]->GetNode().SetActive(i < count);
    currentlyActive = count;
}

// Redraws the node of one changed quest. The type is checked first because ids are looked up
// within m_Type, and the pointer comparison ignores a quest object that is not the one the manager
// holds under that id.
void GUIStoryScroll::UpdateQuestState(const QuestBase& quest)
{
    if (quest.m_QuestType != m_Type)
        return;
    for (GUIDayElement* node : m_AllElements)
        if (node->m_Index == quest.m_QuestId && QuestsManager::GetQuest(m_Type, node->m_Index) == &quest)
            SetQuestState(*node, quest);
    // The open bar follows only the quest it shows.
    if (IsMessageShown() && m_QuestMessage && m_OpenQuest == &quest)
        m_QuestMessage->UpdateQuestState(quest, m_Parent ? m_Parent->Manager() : nullptr);
}

// FullyUpdateQuest writes the task line into the name field. That text is read back, set in yellow
// above the story description, and only then replaced by the quest's title; in another order the
// progress would be lost.
void GUIStoryScroll::FillMessage(QuestBase& quest)
{
    GUIQuestBar& bar = *m_QuestMessage;
    bar.SetQuestAndBook(&quest, m_PlayerInfo ? &m_PlayerInfo->GetPlayerQuests() : nullptr);
    bar.FullyUpdateQuest(m_Parent ? m_Parent->Manager() : nullptr);
    const std::string line = bar.QuestName() ? bar.QuestName()->GetText() : std::string();
    if (bar.QuestDescription())
        bar.QuestDescription()->SetText(Game::FormatText("<color=yellow>{1}</color>\n\n{0}\n",
                                                         {QuestText(QuestDescFormat, quest.m_QuestId), line}));
    if (bar.QuestName())
        bar.QuestName()->SetText(QuestText(QuestNameFormat, quest.m_QuestId));
}

// Opens the bar for a node's quest. A quest that is neither active, completed nor claimed is still
// locked and only brings up a message, leaving a bar that is already open as it was.
void GUIStoryScroll::OnQuestClicked(GUIButtonBase* button)
{
    auto* node = dynamic_cast<GUIDayElement*>(button);
    QuestBase* quest = node ? QuestsManager::GetQuest(m_Type, node->m_Index) : nullptr;
    if (!quest || !m_QuestMessage)
        return;
    if (!quest->IsQuestActive() && !quest->IsQuestCompleted() && !quest->IsQuestClaimed())
    {
        if (m_Parent && m_Parent->Manager())
            m_Parent->Manager()->ShowLocalizedMessage("CompletePrevQuest");
        return;
    }
    // A second node refills the bar: its quest giver goes back before the new one comes.
    ReturnQuestGiver();
    m_OpenQuest = quest;
    FillMessage(*quest);
    SetMessageShown(true);
    ShowQuestGiver();
    if (IGuiHost* host = IGuiHost::Current())
        host->SetPageCamera(PageType::Quests, true);
}

// Creates the monster first and keeps it in m_Monster even if there is no place to show it, so
// ReturnQuestGiver can still give it back.
void GUIStoryScroll::ShowQuestGiver()
{
    m_Monster = MyMonster::CreateMonster(QUEST_GIVER, QUEST_GIVER_GRADE, 1, GeneralQuality::Common, 0, nullptr);
    if (!m_Monster)
        return; // an unknown quest giver: the bar opens without one
    CameraTrackerUI* rig = CameraTrackerUI::m_Instance.Get();
    Engine::Node* place = rig ? rig->m_StoryPlaceHolder.Get() : nullptr;
    if (!place)
        return;
    m_QuestActiveMonster = ActiveMonster::MakeActiveMonsterForUI(m_Monster, place);
    // Runs after the model is made, so that nodes now under the placeholder get the layer too.
    place->SetLayerRecursively(QUEST_GIVER_LAYER);
}

// Each pointer is cleared before its object is returned, so repeated calls from closing, hiding or
// switching nodes return nothing twice. The displayed model goes back before the monster it was
// made from.
void GUIStoryScroll::ReturnQuestGiver()
{
    if (ActiveMonster* shown = std::exchange(m_QuestActiveMonster, nullptr))
        shown->ReturnClass();
    if (MyMonster* monster = std::exchange(m_Monster, nullptr))
        monster->ReturnClass();
}

void GUIStoryScroll::CloseClicked(GUIButtonBase* /*button*/)
{
    SetMessageShown(false);
}

// Shows or hides the bar by enabling its canvas and raycaster; the node itself stays active.
// Opening leaves m_OpenQuest alone, so the caller sets it beforehand.
void GUIStoryScroll::SetMessageShown(bool shown)
{
    if (!shown)
    {
        ReturnQuestGiver();
        m_OpenQuest = nullptr;
    }
    if (m_MessageCanvas)
        m_MessageCanvas->SetEnabled(shown);
    if (m_MessageRaycaster)
        m_MessageRaycaster->SetEnabled(shown);
}

// The canvas is the only record of whether the bar is open; without one this is false.
bool GUIStoryScroll::IsMessageShown() const
{
    return m_MessageCanvas && m_MessageCanvas->Enabled();
}

void GUIStoryScroll::SetVisible(bool visible)
{
    if (m_ScrollCanvas)
        m_ScrollCanvas->SetEnabled(visible);
    if (m_Raycaster)
        m_Raycaster->SetEnabled(visible);
    // The message has its own canvas and would otherwise stay on screen over another tab. Showing
    // the map again does not reopen it.
    if (!visible)
        SetMessageShown(false);
}

void GUIStoryScroll::Localize()
{
    for (GUIDayElement* node : m_AllElements)
        if (const QuestBase* quest = QuestsManager::GetQuest(m_Type, node->m_Index))
            WriteNode(*node, *quest);
    if (m_QuestMessage)
    {
        // The bar's own Localize puts the task line back into the name field, so an open message
        // has to be filled again afterwards to restore the title and description.
        m_QuestMessage->Localize();
        if (IsMessageShown() && m_OpenQuest)
            FillMessage(*m_OpenQuest);
    }
}

} // namespace RUI
