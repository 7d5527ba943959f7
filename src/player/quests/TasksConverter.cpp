/*
 * Turns the JSON description of a quest's tasks into task objects. ReadJson hands each array
 * element to ReadTask, which picks the type, lets Build choose the class, and then stamps type and
 * id on the result. Build goes through Make, which creates the object, reads the shared target
 * count and calls a small reader for the fields special to the kind. Malformed input leaves as an
 * exception, while a type without a class is only logged.
 */
#include "player/quests/TasksConverter.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"
#include "player/ListFields.h"
#include "player/quests/TasksDungeons.h"
#include "player/quests/TasksMonsters.h"
#include "player/quests/TasksOneAction.h"
#include "player/quests/TasksQuests.h"
#include "player/quests/TasksResources.h"
#include "player/quests/TasksRunes.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

using Game::JsonValue;

using Q = QuestsManager;
using Game::Player::ListEnum;
using Game::Player::ListValue;

namespace
{

// Creates a T and fills it from the JSON. The reader is a plain function pointer taking exactly
// T&, so a reader written for a base class has to be wrapped in a lambda; one without captures
// converts to the pointer.
template <class T>
std::unique_ptr<TaskBase> Make(const JsonValue& object, void (*read)(T&, const JsonValue&) = nullptr)
{
    auto task = std::make_unique<T>();
    // Resolved at compile time, so a T without m_Count still compiles. The target falls back to 1.
    if constexpr (std::is_base_of_v<Q::TaskProgress, T>)
        task->m_Count = ListValue<int>(object, "count", 1);
    if (read)
        read(*task, object);
    return task;
}

// Shared by the dungeon task and its story variants. OnMatchOver takes Difficulty::None and level
// 0 as no minimum.
void ReadDungeon(Q::TaskCompleteDungeon& task, const JsonValue& object)
{
    task.m_DungeonName = ListValue<std::string>(object, "dungeonName");
    task.m_Difficulty = ListEnum(object, "difficulty", Difficulty::None);
    task.m_Level = ListValue<int>(object, "level");
}

void ReadEquip(Q::EquipRunes& task, const JsonValue& object)
{
    task.m_RuneType = ListEnum(object, "runeType", RuneType::None);
    task.m_Grade = ListValue<int>(object, "grade");
    task.m_Level = ListValue<int>(object, "level");
}

// Works for a T with an m_Grade field. As T is the exact task class, the function's address goes
// to Make without a lambda.
template <class T>
void ReadGrade(T& task, const JsonValue& object)
{
    task.m_Grade = ListValue<int>(object, "grade");
}

template <class T>
void ReadResource(T& task, const JsonValue& object)
{
    task.m_ResourceType = ListEnum(object, "resourceType", ResourceType::Magic);
}

// The dungeon type comes from the task type rather than the JSON. It is a template parameter
// because a plain function pointer cannot carry a captured value.
template <DungeonType TYPE>
void ReadEntered(Q::TaskEnterDungeon& task, const JsonValue&)
{
    task.m_DungeonType = TYPE;
}

// Maps a type to its class. The switch has no default label, so a compiler can warn when a new
// TaskType has no case; Count and values outside the enum drop to the end.
std::unique_ptr<TaskBase> Build(TaskType type, const JsonValue& object)
{
    switch (type)
    {
    case TaskType::KillMonsters:
        return Make<Q::TaskKillMonsters>(object,
                                         [](Q::TaskKillMonsters& task, const JsonValue& o)
                                         {
                                             task.m_ElementType = ListEnum(o, "elementType", ElementType::None);
                                             task.m_Idle = ListValue<bool>(o, "idle");
                                         });
    case TaskType::SummonMonsters:
        return Make<Q::TaskSummonMonsters>(object,
                                           [](Q::TaskSummonMonsters& task, const JsonValue& o)
                                           {
                                               task.m_Grade = ListValue<int>(o, "grade");
                                               task.m_Name = ListValue<std::string>(o, "name");
                                           });
    case TaskType::PowerUpMonsters:
        return Make<Q::TaskPowerUpMonsters>(object);
    case TaskType::AwakeMonsters:
        return Make<Q::TaskAwakeMonsters>(object, &ReadGrade<Q::TaskAwakeMonsters>);
    case TaskType::EvolveMonsters:
        return Make<Q::TaskEvolveMonsters>(object, &ReadGrade<Q::TaskEvolveMonsters>);
    case TaskType::ResourcesSpend:
        return Make<Q::TaskResourceSpend>(object, &ReadResource<Q::TaskResourceSpend>);
    case TaskType::ResourcesEarn:
        return Make<Q::TaskResourceEarn>(object, &ReadResource<Q::TaskResourceEarn>);
    case TaskType::CompleteDungeon:
        return Make<Q::TaskCompleteDungeon>(object, &ReadDungeon);
    case TaskType::CompleteStory:
        return Make<Q::TaskCompleteStory>(object,
                                          [](Q::TaskCompleteStory& t, const JsonValue& o) { ReadDungeon(t, o); });
    case TaskType::CompleteAllOtherQuests:
        return Make<Q::TaskCompleteAll>(object);
    case TaskType::LevelUp:
        return Make<Q::TaskLevelUp>(object);
    case TaskType::Social:
        return Make<Q::TaskSocialNetwork>(object, [](Q::TaskSocialNetwork& task, const JsonValue& o)
                                          { task.m_Social = ListEnum(o, "social", SocialNetwork::email); });
    case TaskType::EventPoints:
        return Make<Q::TaskPoints>(object);
    // Both enter kinds share one class and differ in m_DungeonType and in the m_TaskType that
    // ReadTask sets.
    case TaskType::EnterStory:
        return Make<Q::TaskEnterDungeon>(object, &ReadEntered<DungeonType::Story>);
    case TaskType::EnterDungeon:
        return Make<Q::TaskEnterDungeon>(object, &ReadEntered<DungeonType::Dungeon>);
    case TaskType::UpgradeRune:
        return Make<Q::TaskUpgradeRune>(object);
    case TaskType::LevelUpHero:
        return Make<Q::TaskLeveUpHero>(object,
                                       [](Q::TaskLeveUpHero& task, const JsonValue& o)
                                       {
                                           task.m_Grade = ListValue<int>(o, "grade");
                                           task.m_Level = ListValue<int>(o, "level");
                                       });
    case TaskType::EquipRunes:
        return Make<Q::EquipRunes>(object, &ReadEquip);
    case TaskType::EquipRunes246:
        return Make<Q::EquipRunes246>(object, [](Q::EquipRunes246& t, const JsonValue& o) { ReadEquip(t, o); });
    case TaskType::GetRune:
        return Make<Q::TaskGetRunes>(object,
                                     [](Q::TaskGetRunes& task, const JsonValue& o)
                                     {
                                         task.m_RuneType = ListEnum(o, "runeType", RuneType::None);
                                         task.m_Grade = ListValue<int>(o, "grade");
                                     });
    case TaskType::CompleteStory1Hero:
        return Make<Q::TaskCompleteStory1Hero>(object, [](Q::TaskCompleteStory1Hero& t, const JsonValue& o)
                                               { ReadDungeon(t, o); });
    case TaskType::CompleteStory1Hero3lvl1:
        return Make<Q::TaskCompleteStory1Hero3lvl1>(object, [](Q::TaskCompleteStory1Hero3lvl1& t, const JsonValue& o)
                                                    { ReadDungeon(t, o); });
    case TaskType::CompleteStoryWithBooster:
        return Make<Q::TaskCompleteStoryWithBooster>(object, [](Q::TaskCompleteStoryWithBooster& t, const JsonValue& o)
                                                     { ReadDungeon(t, o); });
    case TaskType::CompleteTutorial:
        return Make<Q::TaskCompleteTutorial>(object);
    case TaskType::EnterArena:
        return Make<Q::TaskEnterArena>(object);
    case TaskType::WinInArena:
        return Make<Q::TaskWinInArena>(object);
    case TaskType::Count:
        break;
    }
    // The plain TaskBase never completes, but it keeps the task's place and id in the list, and
    // the tasks after it are still read.
    Engine::Log::Error("NO TASK TYPE {}", Game::Utils::ToStringCached(type));
    return std::make_unique<TaskBase>();
}

} // namespace

std::vector<std::unique_ptr<TaskBase>> Q::TasksConverter::ReadJson(const JsonValue* tasks)
{
    std::vector<std::unique_ptr<TaskBase>> list;
    // A quest without tasks is valid and gives an empty list, while a value of another kind, such
    // as a single object, throws.
    if (!tasks || tasks->is_null())
        return list;
    if (!tasks->is_array())
        throw std::invalid_argument("Quests: \"tasks\" is no array");
    // Tasks keep the order of the array. One bad element throws out of the loop, and the tasks
    // built so far are freed with the list.
    for (const JsonValue& object : *tasks)
        list.push_back(ReadTask(object));
    return list;
}

std::unique_ptr<TaskBase> Q::TasksConverter::ReadTask(const JsonValue& object)
{
    if (!object.is_object())
        throw std::invalid_argument("Quests: a task is no object");
    // For example, {"taskType": "EnterDungeon", "id": 7, "count": 3} becomes a TaskEnterDungeon
    // with m_DungeonType Dungeon, target 3 and id 7.
    const TaskType type = ListEnum(object, "taskType", TaskType::KillMonsters);
    std::unique_ptr<TaskBase> task = Build(type, object);
    // Set here because Make does not know the type. Describe forms the text key from m_TaskType,
    // whose default is KillMonsters, so a task left without it would show the wrong text.
    task->m_TaskType = type;
    task->m_TaskId = ListValue<int>(object, "id");
    return task;
}
