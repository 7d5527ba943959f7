#pragma once

#include "gamedata/json/JsonValue.h"

#include <memory>
#include <string>
#include <vector>

class MyMonster;
class PlayerInfo;

namespace Game::Main
{
class EventManager;
}

namespace Game::Utils::Saves
{

/// The journal of the profile's changes since the last sync, sent to the back-end in place of the whole profile.
/// It listens to the bus and keeps, per block of the save document, the latest value of each changed part under
/// "upsert" (and removed monsters under "delete"). The current journal collects; the old one was taken for sending
/// and stays until the back-end confirms it. Both live enciphered in the preferences. Main thread only.
class DeltaSaver
{
public:
    static constexpr const char* OPERATION_UPSERT = "upsert";
    static constexpr const char* OPERATION_DELETE = "delete";

    /// The block names.
    struct Block
    {
        static constexpr const char* Statistics = "stat";
        static constexpr const char* Monsters = "monsters";
        static constexpr const char* PlayerInfoDataGeneral = "playerInfoGeneral";
        static constexpr const char* PlayerInfoDataRunes = "playerInfoRunes";
        static constexpr const char* PlayerInfoDataEvents = "playerInfoEvents";
        static constexpr const char* PlayerInfoDataQuests = "playerInfoQuests";
    };

    /// Loads both stored journals and starts listening.
    explicit DeltaSaver(Game::Main::EventManager& em);
    ~DeltaSaver();
    DeltaSaver(const DeltaSaver&) = delete;
    DeltaSaver& operator=(const DeltaSaver&) = delete;

    /// false: loads both journals from the preferences and subscribes (done by the constructor); true: writes both.
    void Init(bool pause);
    void SaveDeltas() { Init(true); }

    /// The current journal; it becomes the old one, an empty one starts, and both are written.
    JsonValue GetDelta();
    /// Writes both journals and gives the old one, or null when there is none.
    JsonValue GetOldDelta();
    bool HasOldDelta() const { return m_OldDeltaData != nullptr; }
    void ClearOldDelta();
    /// Drops the old journal and empties the current one.
    void Clear();
    void Print() const;

private:
    void Subscribe();
    void Unsubscribe();
    JsonValue& GetBlock(const char* name);
    /// The "upsert" object of the general block, or of its member when given (both made when missing).
    JsonValue& GetGeneralPlayerBlock(const char* member = nullptr);
    void Store() const;

    void OnMonsterChanged(MyMonster* monster);
    void OnMonstersRemoved(const std::vector<MyMonster*>& monsters);
    void OnActivateMonstersChanged(MyMonster* monster);
    void OnRunesChanged(PlayerInfo* info);
    void OnEventsChanged(PlayerInfo* info);
    void OnQuestsChanged(PlayerInfo* info);
    void OnStatChanged1(const std::string& name, int value);
    void OnStatChanged2(const std::string& name, const std::string& subName, int value);

    Game::Main::EventManager& m_EventManager;
    /// {"data": {block: {"data": {operation: value}}}}, blocks in the order they were first written.
    std::unique_ptr<JsonValue> m_DeltaData;
    std::unique_ptr<JsonValue> m_OldDeltaData;
    bool m_Subscribed = false;
};

} // namespace Game::Utils::Saves
