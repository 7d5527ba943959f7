#pragma once

#include "foundation/types/BuffType.h"
#include "player/monsters/MonsterTypes.h"

#include <string>

namespace Game::Main
{

/// The bonus of wearing m_RunesCount runes of one set type.
class RuneSet
{
public:
    explicit RuneSet(int runesCount) : m_RunesCount(runesCount) {}
    virtual ~RuneSet() = default;
    /// The text the rune panel shows after the count; empty for the base.
    virtual std::string GetRuneDesc() const { return {}; }

    int m_RunesCount;
};

/// A stat set: points for the four absolute stats, percent of the base stat for the others.
class RuneSetCharacteristic : public RuneSet
{
public:
    RuneSetCharacteristic(int runesCount, ::Characteristic characteristic, int value)
        : RuneSet(runesCount), m_Characteristic(characteristic), m_Value(value)
    {
    }
    std::string GetRuneDesc() const override;

    ::Characteristic m_Characteristic;
    int m_Value;
};

/// A set that gives a passive battle buff.
class RuneSetBuff : public RuneSet
{
public:
    RuneSetBuff(int runesCount, ::BuffType buffType) : RuneSet(runesCount), m_BuffType(buffType) {}
    std::string GetRuneDesc() const override;

    ::BuffType m_BuffType;
};

} // namespace Game::Main
