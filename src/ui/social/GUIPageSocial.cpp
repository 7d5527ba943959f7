/*
 * Turns game events and chat data into localized chat lines, and ties the chat overlay to the
 * social page. Outgoing, the listeners registered in InInitPage test an event against the posting
 * thresholds, build a line with one of the text helpers and hand it to Post. Incoming, the overlay
 * calls the two static functions set there, and SystemText checks the data before it uses the same
 * helpers, so both directions share their wording. The overlay gets its chat area and visibility
 * from InShow, loses them in InHide, and is hidden for a while by OpenOverPage.
 */
#include "ui/social/GUIPageSocial.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/SummonClass.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/MyMonster.h"
#include "player/runes/Rune.h"
#include "social/overlay/VeskNetExternalEvents.h"
#include "social/web/VeskNet.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUINotification.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/framework/TextButton.h"
#include "ui/home/WinMain.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIPageSocial);

using Game::FormatText;
using Game::LocalizeHelper;

namespace
{

constexpr int MIN_GRADE_TO_POST = 3;
// From this grade up a summon is posted even when the scroll guarantees that grade.
constexpr int ANY_SUMMON_GRADE_TO_POST = 4;
constexpr int MIN_LEVEL_TO_POST = 10;
// Together with the minimum above this gives 10, 15, 20 and so on.
constexpr int LEVEL_STEP_TO_POST = 5;
// Matched exactly, not as lower bounds: reaching 13 or 14 posts nothing.
constexpr int RUNE_LEVELS_TO_POST[] = {12, 15};

/// A whole number of the data: missing reads as 0; any other type is no number at all.
std::optional<int> Number(const Game::JsonValue& data, const char* key)
{
    const auto found = data.find(key);
    if (found == data.end())
        return 0;
    // Only JSON integers pass: 3 is accepted, while 3.0 and "3" are refused.
    if (!found->is_number_integer())
        return std::nullopt;
    return found->get<int>();
}

/// A text of the data: missing reads as empty (its look-up then shows the missing-key text).
std::optional<std::string> Text(const Game::JsonValue& data, const char* key)
{
    const auto found = data.find(key);
    if (found == data.end())
        return std::string();
    if (!found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// Indexes the name table without a check, so callers must pass the value through IsKnownDifficulty
// first.
std::string DifficultyName(int difficulty)
{
    return std::string(DIFFICULTY_NAMES[static_cast<std::size_t>(difficulty)]);
}

bool IsKnownDifficulty(int difficulty)
{
    // Both ends are valid difficulties, so both comparisons are inclusive.
    return difficulty >= static_cast<int>(Difficulty::Normal) && difficulty <= static_cast<int>(Difficulty::Hell);
}

bool IsKnownRuneSet(int rune)
{
    // None and Count are bounds rather than rune sets, so both are excluded.
    return rune > static_cast<int>(RuneType::None) && rune < static_cast<int>(RuneType::Count);
}

// The argument order is part of the contract with the translated string: here the monster is {0}
// and the grade {1}, while SummonText passes the grade first.
std::string EvolveText(const std::string& monster, int grade)
{
    return FormatText(LocalizeHelper::LocalizeString("Chat_Evolve"),
                      {LocalizeHelper::GetLocalizedMonsterName(monster), grade});
}

std::string SummonText(const std::string& monster, int grade)
{
    return FormatText(LocalizeHelper::LocalizeString("Chat_Summon"),
                      {grade, LocalizeHelper::GetLocalizedMonsterName(monster)});
}

std::string LevelText(int level)
{
    return FormatText(LocalizeHelper::LocalizeString("Chat_Level"), {level});
}

std::string RuneText(int rune, int grade, int level)
{
    return FormatText(LocalizeHelper::LocalizeString("Chat_Rune"),
                      {grade, LocalizeHelper::GetRuneNameLocalization(rune), level});
}

// The story name and the difficulty name are both localization keys, looked up before they go into
// the line.
std::string StoryText(const std::string& story, int difficulty)
{
    return FormatText(
        LocalizeHelper::LocalizeString("Chat_Story"),
        {LocalizeHelper::LocalizeString(story), LocalizeHelper::LocalizeString(DifficultyName(difficulty))});
}

/// The text of well-formed data; nothing for anything a stranger may have got wrong.
std::optional<std::string> SystemText(const Game::JsonValue& data)
{
    // Tested separately because Number reads a missing key as 0, and the shared branch below takes
    // id 0 for an evolution.
    if (!data.contains("id"))
        return std::nullopt;
    const std::optional<int> id = Number(data, "id");
    if (!id)
        return std::nullopt;
    switch (static_cast<GUIPageSocial::SystemMessageType>(*id))
    {
    // Both messages carry the same two fields, so they share the checks and differ only in the
    // helper that is called at the end.
    case GUIPageSocial::SystemMessageType::Evolution:
    case GUIPageSocial::SystemMessageType::Summon:
    {
        const auto name = Text(data, "name");
        const auto grade = Number(data, "grade");
        if (!name || !grade)
            return std::nullopt;
        return *id == 0 ? EvolveText(*name, *grade) : SummonText(*name, *grade);
    }
    case GUIPageSocial::SystemMessageType::LevelUp:
    {
        const auto level = Number(data, "level");
        // The explicit std::optional lets the two arms of the conditional meet in one type; a
        // plain string and nullopt have none in common.
        return level ? std::optional(LevelText(*level)) : std::nullopt;
    }
    case GUIPageSocial::SystemMessageType::RuneUpgrade:
    {
        const auto rune = Number(data, "ri");
        const auto grade = Number(data, "grade");
        const auto level = Number(data, "level");
        // The range test comes after the null tests, since it dereferences the value, and before
        // RuneText, which looks up a name by that number.
        if (!rune || !grade || !level || !IsKnownRuneSet(*rune))
            return std::nullopt;
        return RuneText(*rune, *grade, *level);
    }
    case GUIPageSocial::SystemMessageType::Story:
    {
        const auto name = Text(data, "name");
        // A story message keeps its difficulty under "level", the key CreateMessage_Story writes.
        const auto difficulty = Number(data, "level");
        if (!name || !difficulty || !IsKnownDifficulty(*difficulty))
            return std::nullopt;
        return StoryText(*name, *difficulty);
    }
    }
    // Reached by an id that matches none of the cases; the caller then shows BAD_MESSAGE.
    return std::nullopt;
}

} // namespace

void GUIPageSocial::VisitFields(Engine::FieldVisitor& v)
{
    GUIPageWindow::VisitFields(v);
    v.Ref("m_ConnectVeskNetBtn", m_ConnectVeskNetBtn);
    v.Ref("m_FriendsBtn", m_FriendsBtn);
    v.Ref("m_LockForConnection", m_LockForConnection);
    v.Ref("m_LockForVeskNet", m_LockForVeskNet);
    v.Ref("m_BottomBarNotification1", m_BottomBarNotification1);
    v.Ref("m_BottomBarNotification2", m_BottomBarNotification2);
    v.Ref("m_ToggleSwitcher", m_ToggleSwitcher);
    v.Ref("m_GlobalChatNotifications", m_GlobalChatNotifications);
    v.Ref("m_NoVeskNetText", m_NoVeskNetText);
    v.Ref("m_NoConnectionText", m_NoConnectionText);
    v.Ref("m_Title", m_Title);
    v.Ref("m_Description", m_Description);
    v.Ref("m_ChatArea", m_ChatArea);
}

// Called by the overlay for the global room. Null, a non-object and data that SystemText refuses
// all end in BAD_MESSAGE, so the room gets a line to show in each case.
std::string GUIPageSocial::GetSystemTextForChat(const Game::JsonValue* data)
{
    if (!data || !data->is_object())
        return BAD_MESSAGE;
    return SystemText(*data).value_or(BAD_MESSAGE);
}

// Puts the sender's level before the name: "Lvl" 15 and the name Ann give "15 - Ann". If the level
// is missing or not an integer, the name comes back unchanged.
std::string GUIPageSocial::GetPlayerNameForChat(const Game::JsonValue* data, const std::string& playerName)
{
    if (!data || !data->is_object())
        return playerName;
    const auto level = data->find("Lvl");
    if (level == data->end() || !level->is_number_integer())
        return playerName;
    return FormatText("{0} - {1}", {level->get<long long>(), playerName});
}

Game::JsonValue GUIPageSocial::CreateMessage_Evolve(const std::string& monster, int grade)
{
    // Each inner pair starts with a string, so the JSON library builds an object, the only shape
    // GetSystemTextForChat accepts. The keys here and in the builders below must stay equal to
    // those SystemText reads.
    return {{"id", static_cast<int>(SystemMessageType::Evolution)}, {"name", monster}, {"grade", grade}};
}

Game::JsonValue GUIPageSocial::CreateMessage_Summon(const std::string& monster, int grade)
{
    return {{"id", static_cast<int>(SystemMessageType::Summon)}, {"name", monster}, {"grade", grade}};
}

Game::JsonValue GUIPageSocial::CreateMessage_LevelUp(int level)
{
    return {{"id", static_cast<int>(SystemMessageType::LevelUp)}, {"level", level}};
}

Game::JsonValue GUIPageSocial::CreateMessage_RuneUpgrade(int rune, int grade, int level)
{
    return {{"id", static_cast<int>(SystemMessageType::RuneUpgrade)}, {"ri", rune}, {"grade", grade}, {"level", level}};
}

Game::JsonValue GUIPageSocial::CreateMessage_Story(const std::string& story, int difficulty)
{
    return {{"id", static_cast<int>(SystemMessageType::Story)}, {"name", story}, {"level", difficulty}};
}

void GUIPageSocial::InInitPage()
{
    if (m_ConnectVeskNetBtn)
        m_ConnectVeskNetBtn->m_OnBtnClickClbck.Add(this, &GUIPageSocial::ConnectToVeskNetClicked);
    if (m_FriendsBtn)
        m_FriendsBtn->m_OnBtnClickClbck.Add(this, &GUIPageSocial::FriendsClicked);
    // Without a parent or its event manager the page posts no milestones, but the overlay is still
    // set up below.
    if (Game::Main::EventManager* bus = Parent() ? Parent()->GetEventManager() : nullptr)
    {
        bus->AddMonsterEvolvedListener(this, &GUIPageSocial::MonsterEvolved);
        bus->AddNewScrollMonsterWasSummonedListener(this, &GUIPageSocial::MonsterSummoned);
        bus->AddPlayerLevelUpListener(this, &GUIPageSocial::PlayerLevelUp);
        bus->AddRuneWasUpgradedListener(this, &GUIPageSocial::RuneWasUpgraded);
        bus->AddStoryCompleteTheFirstTimeListener(this, &GUIPageSocial::OnStoryCompleteTheFirstTime);
    }
    // The overlay's global room reads its system messages and sender names through the page.
    VeskNet::VeskNetExternalEvents::SetMessageConstructorForGlobalRoom(&GUIPageSocial::GetSystemTextForChat);
    VeskNet::VeskNetExternalEvents::SetPlayerNameConstructorForGlobalRoom(&GUIPageSocial::GetPlayerNameForChat);
    VeskNet::VeskNetExternalEvents::AddMessageReceivedListener(this, [](VeskNet::RoomData&, const auto&) {});
    VeskNet::VeskNetExternalEvents::AddMessagesWereReadListener(this, [](VeskNet::RoomData&) {});
    for (const auto& badge : {m_BottomBarNotification1, m_BottomBarNotification2})
        if (GUINotification* b = badge.Get())
            b->SetNotificationsCount(0);
}

void GUIPageSocial::InShow()
{
    // The area is set before the overlay is made visible, so that it appears in this page's area.
    VeskNet::VeskNetExternalEvents::SetChatArea(m_ChatArea.Get());
    VeskNet::VeskNetExternalEvents::SetVisible(true);
}

void GUIPageSocial::InHide()
{
    VeskNet::VeskNetExternalEvents::SetVisible(false);
    // Lets go of the area only while it is still this page's own; one set by someone else in the
    // meantime stays in place.
    if (VeskNet::VeskNetExternalEvents::GetChatArea() == m_ChatArea.Get())
        VeskNet::VeskNetExternalEvents::SetChatArea(nullptr);
}

void GUIPageSocial::OnDestroy()
{
    // The page itself is the key under which InInitPage added both listeners, so they are removed
    // before the base class tears the page down.
    VeskNet::VeskNetExternalEvents::RemoveMessageReceivedListener(this);
    VeskNet::VeskNetExternalEvents::RemoveMessagesWereReadListener(this);
    GUIPageWindow::OnDestroy();
}

void GUIPageSocial::Localize()
{
    if (m_ConnectVeskNetBtn)
        m_ConnectVeskNetBtn->SetLocalizedText("Connect");
    if (m_FriendsBtn)
        m_FriendsBtn->SetLocalizedText("Friends");
    if (m_Title)
        m_Title->SetText(LocalizeHelper::LocalizeString("vn_page_title"));
    if (m_Description)
        m_Description->SetText(LocalizeHelper::LocalizeString("vn_page_text"));
    if (m_NoConnectionText)
        m_NoConnectionText->SetText(LocalizeHelper::LocalizeString("NoConnection"));
    if (m_NoVeskNetText)
        m_NoVeskNetText->SetText(LocalizeHelper::LocalizeString("vn_unreachable"));
}

void GUIPageSocial::ConnectToVeskNetClicked(GUIButtonBase*)
{
    OpenOverPage(WinType::PlayerName);
}

void GUIPageSocial::FriendsClicked(GUIButtonBase*)
{
    OpenOverPage(WinType::Friends);
}

void GUIPageSocial::OpenOverPage(WinType type)
{
    // Leaves before the overlay is hidden, because without a manager no window would open whose
    // closing could bring it back.
    GUIMan* manager = Parent() ? Parent()->m_MyManager() : nullptr;
    if (!manager)
        return;
    // The overlay's visible fields take every key typed: it steps aside while a window lies over the page.
    VeskNet::VeskNetExternalEvents::SetVisible(false);
    // Holds a handle instead of a bare this, as the page may be gone when the window closes. If
    // the page was hidden in the meantime, the overlay stays hidden too.
    const auto back = [page = Engine::Handle<GUIPageSocial>(this)]
    {
        if (GUIPageSocial* social = page.Get(); social && social->isVisible())
            VeskNet::VeskNetExternalEvents::SetVisible(true);
    };
    // The callback is passed on to run for the opened window; when opening fails it is run here,
    // or the overlay would stay hidden over a visible page.
    if (!manager->OpenWindow(type, PrepareType::VisAndLocked, true, true, back))
        back();
}

// The state is remembered even while the node is inactive; the locks are switched only when it is
// active in the hierarchy.
void GUIPageSocial::SetSocialState(SocialState state)
{
    m_SocialState = state;
    if (GetNode().ActiveInHierarchy())
        ApplySocialState();
}

void GUIPageSocial::ApplySocialState()
{
    Engine::Node* connection = m_LockForConnection.Get();
    Engine::Node* vesknet = m_LockForVeskNet.Get();
    const auto show = [](Engine::Node* lock, bool on)
    {
        if (lock)
            lock->SetActive(on);
    };
    // Each case sets both locks, so one left on by the previous state cannot remain beside the new
    // one.
    switch (m_SocialState)
    {
    case SocialState::NoConnection:
        show(connection, true);
        show(vesknet, false);
        break;
    case SocialState::Normal:
        show(connection, false);
        show(vesknet, false);
        break;
    case SocialState::NoVeskNet:
        show(vesknet, true);
        show(connection, false);
        break;
    }
}

// Sends finished text, not the JSON of the CreateMessage functions, so the wording is in the
// sender's language.
void GUIPageSocial::Post(const std::string& text)
{
    VeskNet::VeskNet::SendMessageToChannel(ChannelName, text);
}

void GUIPageSocial::MonsterEvolved(MyMonster* monster)
{
    if (monster && monster->GetGrade() >= MIN_GRADE_TO_POST)
        Post(EvolveText(monster->GetNameForLocalization(), monster->GetGrade()));
}

void GUIPageSocial::MonsterSummoned(const Game::Main::MonsterList& monsters, Summon* summon)
{
    // With no scroll given the minimum is 0, which leaves the grade thresholds alone to decide.
    const int minGrade = summon ? summon->GetMinGrade() : 0;
    for (MyMonster* monster : monsters)
    {
        if (!monster)
            continue;
        const int grade = monster->GetGrade();
        // Grade 3 is posted only if it beats the scroll's minimum: with a minimum of 1 it is, with
        // a minimum of 3 it is not. Grade 4 passes the second test whatever the minimum. One call
        // may post several lines, one for each monster that qualifies.
        if ((grade >= MIN_GRADE_TO_POST && grade > minGrade) || grade >= ANY_SUMMON_GRADE_TO_POST)
            Post(SummonText(monster->GetNameForLocalization(), grade));
    }
}

void GUIPageSocial::PlayerLevelUp(PlayerInfo* player, int, int)
{
    if (!player)
        return;
    const int level = player->GetPlayerLevelForUI();
    // Level 5 fails the minimum and 12 fails the step, while 15 passes both.
    if (level >= MIN_LEVEL_TO_POST && level % LEVEL_STEP_TO_POST == 0)
        Post(LevelText(level));
}

void GUIPageSocial::RuneWasUpgraded(PlayerInfo*, MyMonster*, const Game::Main::RunePtr& rune)
{
    if (!rune)
        return;
    for (const int level : RUNE_LEVELS_TO_POST)
        if (rune->Level() == level)
            Post(RuneText(static_cast<int>(rune->GetRuneType()), rune->Grade(), level));
}

void GUIPageSocial::OnStoryCompleteTheFirstTime(DungeonLevel* level)
{
    // A null level becomes a null difficulty, so the single test below covers the whole chain.
    const DungeonDifficulty* difficulty = level ? level->m_DungeonDifficulty : nullptr;
    // The difficulty check also protects the table index in DifficultyName, which StoryText
    // reaches.
    if (!difficulty || !difficulty->m_Dungeon || !IsKnownDifficulty(static_cast<int>(difficulty->m_Difficulty)))
        return;
    Post(StoryText(difficulty->m_Dungeon->m_DungeonName, static_cast<int>(difficulty->m_Difficulty)));
}

} // namespace RUI
