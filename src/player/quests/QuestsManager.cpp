/*
 * Holds the one catalogue of live quest objects in static storage and brings it in step with each
 * parsed list. Until PrepareQuests has installed a list, look-ups give nullptr or an empty map.
 * After that TryToGiveNewQuests offers the catalogue's quests to a player, and ReleaseEventManager
 * or Clear must end their listening before the bus goes.
 */
#include "player/quests/QuestsManager.h"

#include "foundation/util/EnumHelper.h"
#include "player/quests/PlayerQuests.h"
#include "player/quests/QuestBase.h"

std::unique_ptr<QuestsManager::QuestsHolder[]> QuestsManager::m_QuestsHolder;

void QuestsManager::PrepareQuests(Game::Main::EventManager& ev, const QuestsList* quests)
{
    if (!quests)
        return;
    if (!m_QuestsHolder)
        m_QuestsHolder = std::make_unique<QuestsHolder[]>(QUEST_LIST_COUNT);
    for (const auto& [name, fresh] : *quests)
    {
        QuestListType type = Game::Utils::EnumHelper::ParseEnum<QuestListType>(name);
        if (type == QuestListType::Count)
            type = QuestListType::Quests;
        QuestMap& held = m_QuestsHolder[QuestListIndex(type)].m_AllQuests;

        // A copy, because Erase shrinks the vector being walked; it also keeps each quest alive
        // until the loop ends.
        const std::vector<QuestMap::Entry> old = held.Entries();
        for (const auto& [id, quest] : old)
            if (!fresh.Contains(id))
            {
                quest->Unsubscribe();
                held.Erase(id);
            }
        for (const auto& [id, definition] : fresh)
        {
            if (QuestBase* quest = held.Find(id))
            {
                // A quest released by an earlier bus listens again on this one.
                if (quest->GetEventManager() != &ev)
                {
                    // Leaves the old bus while the quest still knows it; with the flags left set,
                    // Init would register nothing on the new one.
                    quest->Unsubscribe();
                    quest->Init(&ev);
                }
                // Updated in place, so the player's lists keep pointing at the same object.
                quest->Update(*definition);
                continue;
            }
            // Cloned so that progress and listeners stay out of the parsed list.
            std::shared_ptr<QuestBase> quest = definition->Clone();
            quest->Init(&ev);
            held.Insert(id, std::move(quest));
        }
    }
}

void QuestsManager::ReleaseEventManager(Game::Main::EventManager& ev)
{
    if (!m_QuestsHolder)
        return;
    for (int i = 0; i < QUEST_LIST_COUNT; ++i)
        for (const auto& [id, quest] : m_QuestsHolder[i].m_AllQuests.Entries())
            if (quest->GetEventManager() == &ev)
                quest->ReleaseEventManager();
}

QuestBase* QuestsManager::GetQuest(QuestListType type, int questId)
{
    return m_QuestsHolder ? m_QuestsHolder[QuestListIndex(type)].m_AllQuests.Find(questId) : nullptr;
}

std::shared_ptr<QuestBase> QuestsManager::GetQuestShared(QuestListType type, int questId)
{
    const auto* quest = m_QuestsHolder ? m_QuestsHolder[QuestListIndex(type)].m_AllQuests.FindShared(questId) : nullptr;
    return quest ? *quest : nullptr;
}

const QuestMap& QuestsManager::GetAllQuests(QuestListType type)
{
    // Lets the function return a reference before the first install.
    static const QuestMap none;
    return m_QuestsHolder ? m_QuestsHolder[QuestListIndex(type)].m_AllQuests : none;
}

void QuestsManager::TryToGiveNewQuests(PlayerQuestList& myQ, PlayerQuests& pq)
{
    // A snapshot: giving one quest may unlock and give others, and a listener may install a newer list.
    const std::vector<QuestMap::Entry> quests = GetAllQuests(myQ.m_Type).Entries();
    for (const auto& [id, quest] : quests)
        pq.TryToGiveNewQuest(quest.get(), &pq.GetPlayerInfo());
}

void QuestsManager::Clear()
{
    // The quests registered themselves by bare pointer, so they leave the bus before the holder
    // may drop their last owner.
    if (m_QuestsHolder)
        for (int i = 0; i < QUEST_LIST_COUNT; ++i)
            for (const auto& [id, quest] : m_QuestsHolder[static_cast<size_t>(i)].m_AllQuests)
                quest->Unsubscribe();
    m_QuestsHolder.reset();
}
