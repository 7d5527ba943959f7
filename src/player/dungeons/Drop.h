#pragma once

#include "player/dungeons/DropType.h"
#include "player/profile/ResourceType.h"

#include <memory>
#include <string>
#include <vector>

class SavedDropChances;

/// One entry of a drop table. A positive weight is drawn by chance, a negative one is always given, below -50 it
/// is the table's rest entry, and 0 is never given. Aliased as DungeonsManager::DropInLevel::Drop.
class Drop
{
public:
    virtual ~Drop() = default;

    /// Adds this entry's expected share of a won level to the player's memory.
    virtual void SaveDropChances(SavedDropChances& chances, int levelNum, int monstersCount) const;
    virtual bool CheckDropForError() const { return true; }
    /// Completes an entry once its list keys are read.
    virtual void Init() {}
    /// The nominal chance plus the memory; stored in m_FinalChanceWithSavedValues.
    virtual float CalculateFinalChance(const SavedDropChances& chances);

    bool IsAlwaysGiven() const { return m_Weight < 0.0f; }

    DropType m_DropType = DropType::Resource;
    float m_Weight = -1.0f;
    float m_Average = 0.0f;
    int m_Min = 0;
    int m_Max = 0;
    float m_Chance = 0.0f;
    float m_FinalChanceWithSavedValues = 0.0f;
};

class DropResource : public Drop
{
public:
    void SaveDropChances(SavedDropChances& chances, int levelNum, int monstersCount) const override;
    bool CheckDropForError() const override;
    float CalculateFinalChance(const SavedDropChances& chances) override;

    ResourceType m_ResourceType = ResourceType::Magic;
    float m_PerStageIncrease = 0.0f;
};

class DropMonster : public Drop
{
public:
    void SaveDropChances(SavedDropChances& chances, int levelNum, int monstersCount) const override;
    float CalculateFinalChance(const SavedDropChances& chances) override;

    std::string m_MonsterName;
};

class DropRune : public Drop
{
public:
    static constexpr int GRADES = 6;
    static constexpr int QUALITIES = 5;

    void SaveDropChances(SavedDropChances& chances, int levelNum, int monstersCount) const override;
    float CalculateFinalChance(const SavedDropChances& chances) override;
    /// A table that was not listed becomes zeros; a listed empty one stays empty.
    void Init() override;

    /// A RuneType; 0 (None) allows any set.
    int m_RuneType = 0;
    std::vector<float> m_GradeProbability;
    std::vector<float> m_QualityProbability;
    bool m_HasGradeProbability = false;
    bool m_HasQualityProbability = false;
    int m_SlotPerLevel = 0;
};

class DropItem : public Drop
{
};

/// A drop table. Aliased as DungeonsManager::DropInLevel.
class DropInLevel
{
public:
    using DropType = ::DropType;
    using Drop = ::Drop;

    /// Turns weights into chances: percentages when the table has a rest entry, relative weights otherwise.
    void CalculateChances();

    std::vector<std::shared_ptr<Drop>> m_AllDrop;
    /// Monster entries with a positive weight.
    int m_MonstersCountInDrop = 0;
};
