#pragma once

#include "player/balance/BasicParamsMeta.h"
#include "player/balance/Price.h"

#include <memory>
#include <string>

/// The installed balance configuration, read by the profile, the monster and rune rules, the battle and the
/// screens. A newer list replaces it whole; objects handed out earlier keep the configuration they saw.
class BasicParams
{
public:
    using Price = ::Price;
    using DoublePrice = ::DoublePrice;
    using GameConstants = ::GameConstants;
    using TutorialData = ::TutorialData;
    using HeroSlots = ::HeroSlots;
    using Relation = ::Relation;

    static void InitParams(std::shared_ptr<const BasicParamsMeta> meta);
    /// The installed list; an empty one before the first install.
    static const BasicParamsMeta& Meta();
    static bool IsInstalled();

    static const GameConstants& Constants() { return Meta().m_GameConstants; }
    static const TutorialData& Tutorial() { return Meta().m_TutorialData; }
    static const HeroSlots& Slots() { return Meta().m_HeroSlots; }

    /// The element stone of an element; any other value gives Elem_Magic.
    static ResourceType GetResourceForElement(int elementType);
    static float GetWalkingTimeBetweenWaves() { return Meta().m_WaitingClass.m_WalkingTimeBetweenWaves; }
    /// Levels past the first-levels table follow the player curve, capped at 40. Level 0 takes the first entry.
    static int GetExperienceTheNextPlayerLevel(int level);
    static const DoublePrice& GetPriceForExtention(int bought);
    static bool CanPurchaseMoreExtensions(int bought);
    static int GetSlotsForExtentions(int bought);
    static int GetSlotsPerExtention() { return Slots().m_Params.m_SlotsPerPurchase; }
    static glm::vec4 GetColorFromElement(int element);
    /// The element colour with alpha 0.1.
    static glm::vec4 GetColorFromElement2(int element);
    static glm::vec4 GetColorFromQuality(int quality);
    static const std::string& GetSkinForLevel(int level);
    static Relation GetRelation(int attacker, int target);

    /// The player-level curve of the monster formulas, which levels past the first-levels table follow.
    using ExperienceCurve = float (*)(int level);
    static void SetPlayerExperienceCurve(ExperienceCurve curve);
};
