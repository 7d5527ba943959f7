#pragma once

// A profile with the fixture collection lists and a quest catalogue built from JSON text, which a test can
// restart: save, forget the catalogue and the profile, install the same list again and load the save.

#include "player/CollectionLists.h"
#include "player/ProfileFixture.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/SaveData.h"
#include "player/quests/PlayerQuests.h"
#include "player/quests/QuestBase.h"
#include "player/quests/QuestsConverter.h"
#include "player/quests/QuestsManager.h"
#include "player/quests/TaskBase.h"

#include <nlohmann/json.hpp>

class QuestsFixture : public ProfileFixture
{
protected:
    QuestsFixture()
    {
        auto meta = MakeMeta();
        meta->m_HeroSlots.m_Params.m_Default = 20;
        meta->m_TutorialData.m_TutorialWaves = {{{"Imp_Fire", 1, 1, 0}}};
        BasicParams::InitParams(meta);
        InstallCollectionLists();
    }
    ~QuestsFixture() override
    {
        QuestsManager::Clear();
        MonstersManager::Reset();
    }

    /// Installs the list (JSON text) on the bus, replacing any catalogue from before, and makes a new profile.
    void Start(const std::string& list)
    {
        QuestsManager::Clear();
        m_Profile.reset();
        m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
        m_List = Game::JsonValue::parse(list);
        Install();
        Profile().MakeNewProfile();
    }
    void Install()
    {
        QuestsManager::PrepareQuests(m_Events, Game::Utils::Json::Converters::QuestsConverter::ReadJson(m_List).get());
    }
    /// Saves, drops catalogue and profile, installs the same list and loads the save.
    void Restart()
    {
        Game::JsonValue saved;
        Profile().GetSaveData()->ToJson(saved);
        QuestsManager::Clear();
        m_Profile.reset();
        m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
        Install();
        Profile().SetData(Game::Utils::Saves::SaveData::FromJson(saved));
    }

    PlayerQuests& Quests() { return Profile().GetPlayerQuests(); }
    QuestBase* Given(QuestListType type, int id) { return Quests().GetQuestsByType(type).m_ActiveQuests.Find(id); }
    int Gems() { return Profile().GetResources(ResourceType::Gems); }
    MyMonster* Give(const std::string& name, int grade, int level)
    {
        MyMonster* monster = nullptr;
        EXPECT_EQ(Profile().SummonHero(name, grade, level, GeneralQuality::Common, monster), VeskErrors::NoError);
        return monster;
    }

    Game::JsonValue m_List;
};
