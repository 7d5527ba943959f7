/*
 * Draws mouse strokes over a real battle and checks that each one releases the monster holding
 * that gesture. The monsters are charged first, then the gesture each received is mapped to its
 * holder, and the host's m_Casting list shows who cast.
 */
#include "battle/BattleFixture.h"
#include "battle/gestures/GestureFixture.h"

#include <set>

namespace
{

using BattleGesturesTest = GestureScene<BattleTest::BattleFixture>;

// One stroke of each kind, screen pixels from the bottom left.
const std::vector<std::pair<GameGestureType, std::vector<glm::vec2>>> STROKES = {
    {GameGestureType::Swipe, {{900, 500}, {300, 450}}},
    {GameGestureType::TickUp, {{700, 300}, {550, 550}, {400, 300}}},
    {GameGestureType::TickDown, {{400, 550}, {550, 300}, {700, 550}}},
    {GameGestureType::TickLeft, {{700, 550}, {450, 400}, {700, 250}}},
    {GameGestureType::TickRight, {{450, 250}, {700, 400}, {450, 550}}},
};

TEST_F(BattleGesturesTest, ADrawnGestureReleasesTheMonsterThatHoldsIt)
{
    std::vector<MyMonster*> team;
    for (const char* name : {"Imp_Fire", "Golem_Fire", "Knight_Fire", "Sprite_Fire", "Imp_Fire"})
        team.push_back(Make(name));
    // With auto battle off, the casts seen below come from the strokes.
    m_Battle->SetAutoBattle(false);
    m_Battle->PlaceArmy(0, team);
    m_Battle->PlaceArmy(1, {Make("Imp_Fire")});

    // Every monster's energy fills: each holds another gesture of the pool.
    std::map<GameGestureType, MonsterOnTheField*> holders;
    for (MonsterOnTheField* monster : m_Battle->GetMyTeamMonsters())
    {
        monster->AddEnergyInt(100000);
        ASSERT_TRUE(monster->IsSuperPowerReady());
        holders[monster->GetSuperAttackGesture()] = monster;
    }
    // Two monsters sharing a gesture would fall on one key and make the map smaller than five. The
    // check also ensures the lookups below find a real holder.
    ASSERT_EQ(holders.size(), 5u);

    // A scribble casts nothing.
    DrawWithMouse({{300, 450}, {400, 650}, {500, 250}, {600, 650}, {700, 450}});
    EXPECT_TRUE(m_Host.m_Casting.empty());

    for (const auto& [gesture, corners] : STROKES)
    {
        SCOPED_TRACE(GAME_GESTURE_TYPE_NAMES[static_cast<int>(gesture)]);
        // Emptied for each stroke, so the comparison also fails on a second caster.
        m_Host.m_Casting.clear();
        DrawWithMouse(corners);
        EXPECT_EQ(m_Host.m_Casting, std::vector<MonsterOnTheField*>{holders[gesture]});
    }
    // One scribble and five strokes make 6.
    EXPECT_EQ(m_Battle->GetUsedGestures(), 6); // the scribble counts too
}

} // namespace
