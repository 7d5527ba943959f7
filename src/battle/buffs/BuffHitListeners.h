#pragma once

#include "battle/buffs/BuffBase.h"

namespace Game::Main
{
class EventManager;
}

/// A buff that hears every hit of the battle while it is applied and reacts to its holder's own hits.
class BuffHitListener : public BuffBase
{
public:
    void ClassWasActivated() override;
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    void BuffWasRemoved() override;
    void MonsterDamagedMonster(MonsterOnTheField* parent, MonsterOnTheField* target, int damage, int flag);

protected:
    /// A hit that the holder dealt, also one of 0 or one that killed.
    virtual void HolderHitMonster(MonsterOnTheField& target, int damage, int flag) = 0;

private:
    Game::Main::EventManager* m_Bus = nullptr;
};

/// A hit of the holder sharing a bit with m_Flag fills its attack bar: it acts again next.
class BuffAdditionalMove : public BuffHitListener
{
public:
    void ClassWasActivated() override;
    /// "flag": a set of hit-outcome bits.
    void InitBuffParams(const BuffMeta* meta) override;

    int m_Flag = 0;

protected:
    void HolderHitMonster(MonsterOnTheField& target, int damage, int flag) override;
};

/// The vampire rune set: the holder heals by a share of every hit it deals.
class BuffRuneSetBuffVampire : public BuffHitListener
{
public:
    static constexpr float STEAL_PERCENTAGE = 0.35f;

protected:
    void HolderHitMonster(MonsterOnTheField& target, int damage, int flag) override;
};

/// The stun rune set: each hit of the holder may stun a living target for its next turn.
class BuffRuneSetBuffStun : public BuffHitListener
{
public:
    static constexpr int PROBABILITY = 25;

protected:
    void HolderHitMonster(MonsterOnTheField& target, int damage, int flag) override;
};
