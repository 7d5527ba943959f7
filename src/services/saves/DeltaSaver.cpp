/*
 * Records what changed in the player's save as a journal of blocks, so that the changes can be
 * handed out without the whole save. Listeners set up in Subscribe write the new state into the
 * current journal in memory, later values replacing earlier ones. GetDelta hands that journal out,
 * keeps it as the old one and starts an empty one, so changes made meanwhile stay apart. The old
 * journal can be fetched again until it is cleared or replaced. Both are also kept in the
 * preferences, but a change gets there only at the next Store.
 */
#include "services/saves/DeltaSaver.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/json/JsonFileSaver.h"
#include "gamedata/json/JsonNesting.h"
#include "player/PlayerInfo.h"
#include "player/events/PlayerEvents.h"
#include "player/events/PlayerEventsConverter.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/SaveData.h"
#include "player/quests/PlayerQuests.h"
#include "player/runes/Rune.h"
#include "services/ServiceResponse.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

namespace Game::Utils::Saves
{

namespace
{

using Engine::Log;
using Game::Utils::PlayerPrefsHelper;
using Game::Utils::Json::JsonFileSaver;

// A journal has the form {"data": {block: {"data": {operation: value}}}}. LoadJournal enforces the
// outer levels and GetBlock creates them on demand.
std::unique_ptr<JsonValue> EmptyJournal()
{
    return std::make_unique<JsonValue>(JsonValue{{"data", JsonValue::object()}});
}

/// A stored journal: none when the key is empty or holds no text, and none with a log line when it does not
/// decipher or is no journal, so that one bad key never stops the game.
std::unique_ptr<JsonValue> LoadJournal(const std::optional<std::string>& stored, const char* tag)
{
    // Store writes an empty text when there is no old journal, so empty means none and is not
    // logged as damage.
    if (!stored || stored->empty())
        return nullptr;
    try
    {
        const std::optional<std::string> text = JsonFileSaver::DecStr(*stored);
        if (!text)
            return nullptr;
        // Tested on the text before parsing, so that a value nested too deeply is never built.
        if (Game::Utils::Json::NestsDeeperThan(*text))
            throw std::invalid_argument("nested too deep");
        auto journal = std::make_unique<JsonValue>(JsonValue::parse(*text));
        if (!journal->is_object() || !journal->contains("data") || !(*journal)["data"].is_object())
            throw std::invalid_argument("no journal");
        // GetBlock hands out a block's inner "data" without checking it, so it must be an object
        // here already. One bad block rejects the whole journal.
        for (const auto& [name, block] : (*journal)["data"].items())
            if (!block.is_object() || !block.contains("data") || !block["data"].is_object())
                throw std::invalid_argument("no block " + name);
        return journal;
    }
    catch (const std::exception& e)
    {
        Log::Error("{}: {} => {}", tag, e.what(), *stored);
        return nullptr;
    }
}

template <class T>
JsonValue ArrayOf(std::span<const T> values)
{
    JsonValue array = JsonValue::array();
    for (const T value : values)
        array.push_back(value);
    return array;
}

} // namespace

// m_DeltaData must not be null between calls, because Store and GetBlock dereference it unchecked;
// whatever moves or reloads it puts an empty journal back. m_OldDeltaData may be null, which means
// that no handed-out journal is being kept.
DeltaSaver::DeltaSaver(Game::Main::EventManager& em) : m_EventManager(em), m_DeltaData(EmptyJournal())
{
    Init(false);
}

DeltaSaver::~DeltaSaver()
{
    Unsubscribe();
}

// Pausing writes both journals, and resuming reads them back in place of those in memory. A resume
// without a pause before it therefore drops the changes made since the last Store. Repeated
// resumes do not double the listeners, since Subscribe returns early the second time.
void DeltaSaver::Init(bool pause)
{
    if (pause)
    {
        Store();
        return;
    }
    m_DeltaData = LoadJournal(PlayerPrefsHelper::GetBlocksToSave(), "Init1");
    if (!m_DeltaData)
        m_DeltaData = EmptyJournal();
    m_OldDeltaData = LoadJournal(PlayerPrefsHelper::GetOldBlocksToSave(), "Init2");
    Subscribe();
}

// The event handlers change memory only, so this is the step that makes their changes outlast the
// process. Both journals are written together to keep the pair consistent after a hand-over.
void DeltaSaver::Store() const
{
    PlayerPrefsHelper::SetBlocksToSave(JsonFileSaver::EncObj(*m_DeltaData));
    PlayerPrefsHelper::SetOldBlocksToSave(m_OldDeltaData ? JsonFileSaver::EncObj(*m_OldDeltaData) : std::string());
}

// The current journal becomes the old one. If monster 7 changes, GetDelta returns that change and
// keeps it as old; if monster 7 changes again while the delta is being sent, the second change
// goes into the new journal and survives ClearOldDelta. A previous old journal is overwritten, so
// the caller has to settle that one first.
JsonValue DeltaSaver::GetDelta()
{
    JsonValue delta = *m_DeltaData;
    m_OldDeltaData = std::move(m_DeltaData);
    m_DeltaData = EmptyJournal();
    // Stored before returning, so that a delta whose sending is cut short is found again as the
    // old one after a restart.
    Store();
    return delta;
}

// Returns a null value when there is no old journal. The journal is kept, so the same delta can be
// fetched again after a failed attempt.
JsonValue DeltaSaver::GetOldDelta()
{
    Store();
    return m_OldDeltaData ? *m_OldDeltaData : JsonValue();
}

// For use once the old delta is settled. The current journal is left alone, as it holds the
// changes made since the hand-over.
void DeltaSaver::ClearOldDelta()
{
    m_OldDeltaData.reset();
    Store();
}

// Drops pending and handed-out changes alike, in memory and in the preferences.
void DeltaSaver::Clear()
{
    m_OldDeltaData.reset();
    m_DeltaData = EmptyJournal();
    Store();
}

void DeltaSaver::Print() const
{
    Log::Warning("m_DeltaData: {}", m_DeltaData->dump());
    if (m_OldDeltaData)
        Log::Warning("m_OldDeltaData {}", m_OldDeltaData->dump());
}

// The result points into the current journal, so it must not be kept across GetDelta, Clear or
// Init, which replace that journal.
JsonValue& DeltaSaver::GetBlock(const char* name)
{
    // operator[] adds a missing block as null, so the test below covers the first use of a block
    // too.
    JsonValue& block = (*m_DeltaData)["data"][name];
    if (!block.is_object())
        block = JsonValue{{"data", JsonValue::object()}};
    return block["data"];
}

// Without a member this gives the upsert object itself, and with one a nested object inside it.
// Existing content is kept: writing "level" and later "name" leaves both, while a second "level"
// replaces the first.
JsonValue& DeltaSaver::GetGeneralPlayerBlock(const char* member)
{
    JsonValue& upsert = GetBlock(Block::PlayerInfoDataGeneral)[OPERATION_UPSERT];
    if (!upsert.is_object())
        upsert = JsonValue::object();
    if (!member)
        return upsert;
    JsonValue& inner = upsert[member];
    if (!inner.is_object())
        inner = JsonValue::object();
    return inner;
}

void DeltaSaver::OnMonsterChanged(MyMonster* monster)
{
    if (!monster)
        return;
    JsonValue& block = GetBlock(Block::Monsters);
    JsonValue& upsert = block[OPERATION_UPSERT];
    if (!upsert.is_object())
        upsert = JsonValue::object();
    // There is one slot per instance id, so many changes to a monster between two deltas leave a
    // single entry. The key is text because JSON object keys are, while the delete list holds the
    // ids as numbers.
    monster->GetSaveData().ToJson(upsert[std::to_string(monster->GetInstanceId())]);
    // Instance ids are reused: a monster written now is no longer a removed one.
    if (const auto removed = block.find(OPERATION_DELETE); removed != block.end() && removed->is_array())
        removed->erase(std::remove(removed->begin(), removed->end(), JsonValue(monster->GetInstanceId())),
                       removed->end());
}

// Together with OnMonsterChanged this keeps an id from being both written and deleted. If monster
// 7 changes, upsert has "7"; once it is removed, delete is [7] and "7" leaves upsert; if a new
// monster gets id 7, "7" is back in upsert and delete is empty.
void DeltaSaver::OnMonstersRemoved(const std::vector<MyMonster*>& monsters)
{
    JsonValue& block = GetBlock(Block::Monsters);
    for (const MyMonster* monster : monsters)
    {
        if (!monster)
            continue;
        // Made inside the loop, so a list without a real monster creates no delete array.
        JsonValue& removed = block[OPERATION_DELETE];
        if (!removed.is_array())
            removed = JsonValue::array();
        // The removal event may repeat its whole list (once per material): each id stands once.
        const JsonValue id(monster->GetInstanceId());
        if (std::find(removed.begin(), removed.end(), id) == removed.end())
            removed.push_back(id);
        if (JsonValue& upsert = block[OPERATION_UPSERT]; upsert.is_object())
            upsert.erase(std::to_string(monster->GetInstanceId()));
    }
}

// Switching a monster on or off changes two blocks: the monster's own entry and the player's team
// list. The team is written whole, and only when the monster has a player.
void DeltaSaver::OnActivateMonstersChanged(MyMonster* monster)
{
    OnMonsterChanged(monster);
    if (!monster || !monster->GetPlayerInfo())
        return;
    const auto team = monster->GetPlayerInfo()->GetActivatedMonsters();
    GetGeneralPlayerBlock()["activatedMonsters"] = ArrayOf(std::span<const int>(team));
}

// The rune list is written whole and replaces the one before. That is why runes need no delete
// list: a sold rune is simply absent from the next list.
void DeltaSaver::OnRunesChanged(PlayerInfo* info)
{
    if (!info)
        return;
    JsonValue runes = JsonValue::array();
    for (const auto& rune : info->GetAllRunes())
        runes.push_back(Game::Main::RuneToJson(rune));
    GetBlock(Block::PlayerInfoDataRunes)[OPERATION_UPSERT] = std::move(runes);
}

// Without active events nothing is written, and an earlier entry in the journal stays.
void DeltaSaver::OnEventsChanged(PlayerInfo* info)
{
    if (!info || !info->GetPlayerActiveEvents())
        return;
    JsonValue events;
    Game::Utils::Json::Converters::PlayerEventsConverter::WriteJson(info->GetPlayerActiveEvents()->GetEventsToSave(),
                                                                    events);
    GetBlock(Block::PlayerInfoDataEvents)[OPERATION_UPSERT] = std::move(events);
}

void DeltaSaver::OnQuestsChanged(PlayerInfo* info)
{
    if (!info)
        return;
    const auto quests = info->GetPlayerQuests().GetSaveData();
    // Unlike the events, missing quest data is recorded, as an empty object that replaces any
    // earlier entry.
    GetBlock(Block::PlayerInfoDataQuests)[OPERATION_UPSERT] = quests ? *quests : JsonValue::object();
}

// Keeps the last value and adds nothing up: 3 followed by 5 leaves 5, not 8.
void DeltaSaver::OnStatChanged1(const std::string& name, int value)
{
    JsonValue& upsert = GetBlock(Block::Statistics)[OPERATION_UPSERT];
    if (!upsert.is_object())
        upsert = JsonValue::object();
    upsert[name] = value;
}

void DeltaSaver::OnStatChanged2(const std::string& name, const std::string& subName, int value)
{
    JsonValue& upsert = GetBlock(Block::Statistics)[OPERATION_UPSERT];
    if (!upsert.is_object())
        upsert = JsonValue::object();
    // A counter with sub-names is an object, such as {"name": {"sub": 5}}. Using one name both
    // with and without sub-names would make each form overwrite the other.
    JsonValue& counter = upsert[name];
    if (!counter.is_object())
        counter = JsonValue::object();
    counter[subName] = value;
}

// The listeners capture this and are registered under it, so each one added here needs its removal
// in Unsubscribe.
void DeltaSaver::Subscribe()
{
    if (m_Subscribed)
        return;
    m_Subscribed = true;
    auto& em = m_EventManager;
    const auto monster = [this](MyMonster* m) { OnMonsterChanged(m); };
    // The number that comes with these events is ignored, because the handler reads the monster's
    // full state anyway.
    const auto monsterDelta = [this](MyMonster* m, int) { OnMonsterChanged(m); };
    em.AddMonsterEvolvedListener(this, monster);
    em.AddMonsterPowerUpListener(this, monster);
    em.AddMyMonsterStatsChangedListener(this, monster);
    em.AddMonsterAwakeListener(this, monster);
    em.AddMyMonsterQualityChangedListener(this, monster);
    em.AddMyMonsterLevelChangedListener(this, monsterDelta);
    em.AddMyMonsterGradeChangedListener(this, monsterDelta);
    em.AddMyMonsterExpChangedListener(this, monsterDelta);
    em.AddNewMonsterWasSummonedListener(this,
                                        [this](const Game::Main::MonsterList& list)
                                        {
                                            for (MyMonster* m : list)
                                                OnMonsterChanged(m);
                                        });
    em.AddMonstersWereRemovedListener(this, [this](const Game::Main::MonsterList& list) { OnMonstersRemoved(list); });
    const auto activation = [this](MyMonster* m) { OnActivateMonstersChanged(m); };
    em.AddMyMonsterActivatedListener(this, activation);
    em.AddMyMonsterDeactivatedListener(this, activation);

    // Putting a rune on or taking it off affects the monster as well as the rune list, so both
    // blocks are written.
    const auto runeMove = [this](PlayerInfo* info, MyMonster* m, const Game::Main::RunePtr&)
    {
        OnMonsterChanged(m);
        OnRunesChanged(info);
    };
    em.AddRunePutOnListener(this, runeMove);
    em.AddRuneTakenOffListener(this, runeMove);
    const auto runes = [this](PlayerInfo* info, const Game::Main::RunePtr&) { OnRunesChanged(info); };
    em.AddRuneWasAddedListener(this, runes);
    em.AddRuneWasSoldListener(this, runes);
    em.AddRuneWasUpgradedListener(this, [this](PlayerInfo* info, MyMonster*, const Game::Main::RunePtr&)
                                  { OnRunesChanged(info); });

    em.AddPlayerGameEventsChangedListener(this, [this](PlayerInfo* info) { OnEventsChanged(info); });
    const auto quest = [this](QuestBase*, PlayerInfo* info) { OnQuestsChanged(info); };
    em.AddQuestCompletedListener(this, quest);
    em.AddQuestActivatedListener(this, quest);
    em.AddQuestClaimedListener(this, quest);
    em.AddQuestResettedListener(this, quest);
    em.AddQuestUnlockListener(this, quest);
    em.AddTaskProgressListener(this, [this](TaskBase*, PlayerInfo* info) { OnQuestsChanged(info); });

    // The explicit StatChanged1 and StatChanged2 types choose between the two overloads of the
    // same Add method.
    em.AddStatChangedListener(this, Game::Main::EventManager::StatChanged1([this](const std::string& name, int value)
                                                                           { OnStatChanged1(name, value); }));
    em.AddStatChangedListener(
        this, Game::Main::EventManager::StatChanged2([this](const std::string& name, const std::string& sub, int value)
                                                     { OnStatChanged2(name, sub, value); }));

    em.AddPlayerLevelUpListener(this,
                                [this](PlayerInfo* info, int, int)
                                {
                                    // Level and time are read from the player and not from the
                                    // event's numbers, so the journal matches the player's state
                                    // at that moment.
                                    JsonValue& general = GetGeneralPlayerBlock();
                                    general["level"] = info->GetPlayerLevel();
                                    general["levelupTime"] = info->GetLastLevelUpTime();
                                });
    em.AddRegisteredListener(this,
                             [this](const std::shared_ptr<Game::Network::RegistrationServiceResponse>& response)
                             {
                                 // A failed registration must not replace the recorded login.
                                 if (response && response->Error == VeskErrors::NoError)
                                     GetGeneralPlayerBlock()["login"] = response->Id;
                             });
    em.AddContextUpdateListener(this, [this](std::int64_t context) { GetGeneralPlayerBlock()["context"] = context; });
    em.AddResourcesChangedListener(this,
                                   [this](ResourceType, PlayerInfo* info, int)
                                   {
                                       // All amounts are written whichever resource changed, since
                                       // the array is replaced as a whole.
                                       const auto amounts = info->GetRealResources();
                                       GetGeneralPlayerBlock()["resourcesCount"] =
                                           ArrayOf(std::span<const int>(amounts));
                                   });
    em.AddPlayerNameChangedListener(this, [this](PlayerInfo* info)
                                    { GetGeneralPlayerBlock()["name"] = info->GetPlayerName(); });
    // Builds a listener for one field. It keeps only the pointer to the name, so pass string
    // literals, which outlive the listener. The names, odd spelling and case included, are part of
    // the stored journals; renaming one would leave older entries under the old name.
    const auto general = [this](const char* member)
    { return [this, member](std::int64_t value) { GetGeneralPlayerBlock()[member] = value; }; };
    em.AddLastEnergyTimeChangedListener(this, general("lastEnergyTime"));
    em.AddRegistrationTimeChangedListener(this, general("time_reg"));
    em.AddLastUpdateTimeChangedListener(this, general("time_upt"));
    em.AddAccumulatedTimeMistakeChangedListener(this, general("time_msk"));
    em.AddExtentionsBoughtListener(this, [this](int count) { GetGeneralPlayerBlock()["extentionsBought"] = count; });

    const auto chance = [this](const char* member)
    { return [this, member](float value) { GetGeneralPlayerBlock("savedDropChances")[member] = value; }; };
    em.AddAwakenedChanceChangedListener(this, chance("awakenedChance"));
    em.AddMonsterChanceChangedListener(this, chance("MonsterChance"));
    em.AddRuneChanceChangedListener(this, chance("RuneChance"));
    // The span only borrows the numbers, so they are copied into a JSON array before the listener
    // returns.
    const auto chances = [this](const char* member)
    {
        return [this, member](std::span<const float> values)
        { GetGeneralPlayerBlock("savedDropChances")[member] = ArrayOf(values); };
    };
    em.AddSummonChances1ChangedListener(this, chances("summonChances"));
    em.AddSummonChances2ChangedListener(this, chances("summonChances2"));
    em.AddSummonChances3ChangedListener(this, chances("summonChances3"));
    em.AddRuneQualityChancesChangedListener(this, chances("RunesQChances"));
    em.AddRuneGradeChancesChangedListener(this, chances("RunesGChances"));
    em.AddRuneUpgradeChancesChangedListener(this, chances("RunesUChances"));
    // Has its own listener because these chances are whole numbers, while the helper above takes
    // float spans.
    em.AddResourcesChancesChangedListener(
        this, [this](std::span<const int> values)
        { GetGeneralPlayerBlock("savedDropChances")["ResourcesChances"] = ArrayOf(values); });
}

// Must run before the object goes away, because a listener left on the bus would call into a
// destroyed saver.
void DeltaSaver::Unsubscribe()
{
    if (!m_Subscribed)
        return;
    auto& em = m_EventManager;
    em.RemoveMonsterEvolvedListener(this);
    em.RemoveMonsterPowerUpListener(this);
    em.RemoveMyMonsterStatsChangedListener(this);
    em.RemoveMonsterAwakeListener(this);
    em.RemoveMyMonsterQualityChangedListener(this);
    em.RemoveMyMonsterLevelChangedListener(this);
    em.RemoveMyMonsterGradeChangedListener(this);
    em.RemoveMyMonsterExpChangedListener(this);
    em.RemoveNewMonsterWasSummonedListener(this);
    em.RemoveMonstersWereRemovedListener(this);
    em.RemoveMyMonsterActivatedListener(this);
    em.RemoveMyMonsterDeactivatedListener(this);
    em.RemoveRunePutOnListener(this);
    em.RemoveRuneTakenOffListener(this);
    em.RemoveRuneWasAddedListener(this);
    em.RemoveRuneWasSoldListener(this);
    em.RemoveRuneWasUpgradedListener(this);
    em.RemovePlayerGameEventsChangedListener(this);
    em.RemoveQuestCompletedListener(this);
    em.RemoveQuestActivatedListener(this);
    em.RemoveQuestClaimedListener(this);
    em.RemoveQuestResettedListener(this);
    em.RemoveQuestUnlockListener(this);
    em.RemoveTaskProgressListener(this);
    em.RemoveStatChangedListener(this);
    em.RemoveLevelUpListener(this);
    em.RemoveRegisteredListener(this);
    em.RemoveContextUpdateListener(this);
    em.RemoveResourcesChangedListener(this);
    em.RemovePlayerNameChangedListener(this);
    em.RemoveLastEnergyTimeChangedListener(this);
    em.RemoveRegistrationTimeChangedListener(this);
    em.RemoveLastUpdateTimeChangedListener(this);
    em.RemoveAccumulatedTimeMistakeChangedListener(this);
    em.RemoveExtentionsBoughtListener(this);
    em.RemoveAwakenedChanceChangedListener(this);
    em.RemoveMonsterChanceChangedListener(this);
    em.RemoveRuneChanceChangedListener(this);
    em.RemoveSummonChances1ChangedListener(this);
    em.RemoveSummonChances2ChangedListener(this);
    em.RemoveSummonChances3ChangedListener(this);
    em.RemoveRuneQualityChancesChangedListener(this);
    em.RemoveRuneGradeChancesChangedListener(this);
    em.RemoveRuneUpgradeChancesChangedListener(this);
    em.RemoveResourcesChancesChangedListener(this);
}

} // namespace Game::Utils::Saves
