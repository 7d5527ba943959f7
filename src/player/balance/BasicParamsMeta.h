#pragma once

#include "gamedata/json/JsonValue.h"
#include "player/balance/GameConstants.h"
#include "player/balance/HeroSlots.h"
#include "player/balance/SummonClass.h"
#include "player/balance/TutorialData.h"
#include "player/monsters/MonsterTypes.h"

#include <array>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

/// How an attacker's element stands to a target's. Aliased as BasicParams::Relation.
enum class Relation : int
{
    Neutral = 0,
    Advantage = 1,
    Disadvantage = 2,
};

inline constexpr std::string_view RELATION_NAMES[] = {"Neutral", "Advantage", "Disadvantage"};
constexpr std::span<const std::string_view> EnumNames(Relation)
{
    return RELATION_NAMES;
}

inline constexpr int QUALITY_COUNT = 5;

class RunesInfo;

struct HitParams
{
    int m_Chance = 0;
    int m_DamageScale = 0;
};

struct ArmorClass
{
    float A = 0.0f;
    float B = 0.0f;
    float C = 0.0f;
};

struct WaitingClass
{
    float m_WalkingTimeBetweenWaves = 1.0f;
};

/// One referral step: its thresholds and its reward, entries as listed.
struct ReferralStep
{
    int m_Step = 0;
    int m_Level = 0;
    int m_Count = 0;
    int m_Times = 0;
    Price m_Products;
};

/// The parsed balance list, as the Basic reader makes it and BasicParams installs it.
struct BasicParamsMeta
{
    std::array<glm::vec4, ELEMENT_COUNT> ColorsByElement{};
    std::array<glm::vec4, QUALITY_COUNT> ColorsByQuality{};
    HitParams CrushingHit;
    HitParams GlancingHit;
    ArmorClass m_ArmorClass;
    WaitingClass m_WaitingClass;
    GameConstants m_GameConstants;
    HeroSlots m_HeroSlots;
    /// Row attacker, column target, by ElementType.
    std::array<std::array<Relation, ELEMENT_COUNT>, ELEMENT_COUNT> Relations{};
    TutorialData m_TutorialData;
    SummonClass m_SummonClass;
    /// The rune configuration of the list.
    std::shared_ptr<const RunesInfo> m_RunesInfo;
    std::vector<ReferralStep> ReferralsInfo;
};
