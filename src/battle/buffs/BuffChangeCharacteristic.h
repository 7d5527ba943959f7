#pragma once

#include "battle/buffs/BuffWithValue.h"
#include "player/monsters/MonsterTypes.h"

namespace Game::Main
{
class EventManager;
}

/// Changes one characteristic of the holder by its value while it lasts.
class BuffChangeCharacteristic : public BuffWithValue
{
public:
    void ClassWasActivated() override;
    bool IsTheSame(const BuffBase& buffBase) const override;
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    void BuffWasRemoved() override;
    /// The characteristic's name with "_Inc" or "_Dec".
    std::string GetIconName() const override;
    void InitBuffParams(const BuffMeta* meta) override;

    /// A skill's strength for a characteristic: scaled by its balance constant (percent); others unchanged.
    static float RecalculateValue(float value, Characteristic characteristic);
    /// A skill's strength for a value kind: scaled by its balance constant (percent); others unchanged.
    static float RecalculateValue(float value, BuffType buff);
    /// "characteristic" of the skill data; a name that is no characteristic counts as Hitpoints.
    static Characteristic ReadCharacteristic(const BuffMeta& meta);

    Characteristic m_Characteristic = Characteristic::Hitpoints;
};

/// Takes the holder's whole defense away until its next battle update; reads nothing but its kind.
class BuffIgnoreArmor : public BuffChangeCharacteristic
{
public:
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    void BuffWasRemoved() override;
    void InitBuffParams(const BuffMeta* meta) override;
};

/// Raises one characteristic by its value at the end of each of the holder's turns, and takes the whole gain
/// back when it ends.
class BuffCharacteristicEachMove : public BuffWithValue
{
public:
    void ClassWasActivated() override;
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    void BuffWasRemoved() override;
    void InitBuffParams(const BuffMeta* meta) override;
    void MonsterPerformedAttack(MonsterOnTheField* monster);

    Characteristic m_Characteristic = Characteristic::Hitpoints;
    float m_AccumulatedValue = 0;

private:
    Game::Main::EventManager* m_Bus = nullptr;
};
