// A simulated player who spends, between fights, everything the game has given: with the same profile calls the
// screens make, and with the plain greed of a new player.
#pragma once

#include "player/profile/ResourceType.h"

#include <vector>

class MyMonster;
class PlayerInfo;

namespace HubTest
{

class ActivePlayer
{
public:
    /// frontSlots: how many of the team's slots stand in the front line.
    ActivePlayer(PlayerInfo& player, int frontSlots) : m_Player(player), m_FrontSlots(frontSlots) {}

    /// Claims finished quests, buys scrolls and monsters with Gems, summons with every scroll, sets the strongest
    /// team, powers it up with the other monsters, engraves the stored runes and upgrades them; the Magic left buys
    /// more scrolls.
    void SpendEverything();

private:
    void ClaimQuests();
    /// Buys every bundle paid in that currency that brings scrolls or monsters, as long as it can.
    void BuyMonsters(ResourceType currency);
    /// Summons, sets the team, powers it up and engraves and upgrades its runes.
    void Strengthen();
    void Summon();
    void ChooseTeam();
    void PowerUpTeam();
    void EngraveRunes();
    void UpgradeRunes();
    /// The five strongest fighters, with no more melee ones than the front line holds, and those in front.
    std::vector<MyMonster*> BestTeam() const;

    PlayerInfo& m_Player;
    int m_FrontSlots;
};

} // namespace HubTest
