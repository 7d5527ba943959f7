// Choosing the targets of one skill use.

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/skills/AttackLogic.h"
#include "engine/core/Random.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>

namespace
{

using Targets = AttackLogic::Targets;

// The relation as seen from the caster's element. If either side has no MyMonster it counts as
// Neutral, which ranks between the other two.
Relation RelationOf(const MonsterOnTheField& caster, const MonsterOnTheField& target)
{
    if (!caster.GetMyMonster() || !target.GetMyMonster())
        return Relation::Neutral;
    return BasicParams::GetRelation(static_cast<int>(caster.GetMyMonster()->GetElementType()),
                                    static_cast<int>(target.GetMyMonster()->GetElementType()));
}

MobType MobTypeOf(const MonsterOnTheField& monster)
{
    return monster.GetMyMonster() ? monster.GetMyMonster()->GetMonsterType() : MobType::None;
}

/// Scanning from the last candidate, removes those that fail keep, never the last one left.
template <class Keep>
void RemoveDownToOne(Targets& candidates, Keep keep)
{
    // Erasing at i leaves the lower indices valid, hence the backward scan. If all of three
    // candidates fail, the last two go and the first stays, so a non-empty list does not become
    // empty here.
    for (std::size_t i = candidates.size(); i-- > 0 && candidates.size() > 1;)
        if (!keep(*candidates[i]))
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
}

/// Sorts by key ascending (stable); Lower keeps the first count, Higher the last count, Equal only sorts.
template <class Key>
void FilterByKey(Targets& candidates, TargetFilter filter, std::size_t count, Key key)
{
    // Needs at least count candidates, which the callers check: with fewer, resize would append
    // null pointers and end() - count would lie before begin(). For ratios 0.9, 0.2 and 0.5 with
    // count 1, Lower keeps 0.2 and Higher keeps 0.9. Among equal keys, Lower favours the earlier
    // candidate and Higher the later one.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const MonsterOnTheField* a, const MonsterOnTheField* b) { return key(*a) < key(*b); });
    if (filter == TargetFilter::Lower)
        candidates.resize(count);
    else if (filter == TargetFilter::Higher)
        candidates.erase(candidates.begin(), candidates.end() - static_cast<std::ptrdiff_t>(count));
}

/// After a sort that put the preferred first: from the last candidate down to index count, removes candidates
/// until one matches the first by same.
template <class Same>
void TrimToFirstKind(Targets& candidates, std::size_t count, Same same)
{
    // The index stops at count, so at least count candidates stay and the first is not touched.
    // Kinds A, A, N, D with count 1 become A, A; the tie is left to the later steps. With count 3,
    // only D goes.
    for (std::size_t i = candidates.size(); i-- > count;)
    {
        if (same(*candidates[i], *candidates.front()))
            break;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

/// Advantage first, then Neutral, then Disadvantage.
int RelationRank(Relation relation)
{
    // The ranks are spelled out so that the order does not depend on the numeric values of the
    // enum.
    switch (relation)
    {
    case Relation::Advantage:
        return 0;
    case Relation::Neutral:
        return 1;
    default:
        return 2;
    }
}

} // namespace

int AttackLogic::CompareRelation(Relation r1, Relation r2)
{
    // Advantage against Disadvantage gives 0 - 2 = -2, so Advantage sorts first; equal relations
    // give 0.
    return RelationRank(r1) - RelationRank(r2);
}

// Collects the candidates of one side, then narrows them down until the wanted count is left. The
// order of the filters is their priority, since most of them act only while there are too many
// candidates. Ties are settled at random, so two calls on the same field can differ.
Targets AttackLogic::GetTargets(MonsterOnTheField* monster, BattleManager* bm) const
{
    Targets candidates;
    // The empty list makes StartUse end the use as one without targets.
    if (!monster || !bm)
        return candidates;

    // 1 and 2: the side, then the state, scanning from the last slot.
    const int side = m_TargetType == TargetType::Enemy ? BattleManager::GetEnemyTeam(monster->GetTeamNumber())
                                                       : monster->GetTeamNumber();
    const auto& team = bm->GetFullTeam(side);
    for (auto it = team.rbegin(); it != team.rend(); ++it)
    {
        MonsterOnTheField* candidate = *it;
        if (!candidate)
            continue;
        // The two special target types replace the usual test instead of adding to it: a dead
        // friend is looked for by being dead, a boss by its type alone.
        const bool keep = m_TargetType == TargetType::FriendBoss   ? candidate->IsBossType()
                          : m_TargetType == TargetType::DeadFriend ? candidate->IsDead()
                                                                   : candidate->CanBeAttacked();
        if (keep)
            candidates.push_back(candidate);
    }
    // Back to slot order, on which the stable sorts below rely for ties and the refill for its
    // sequence.
    std::reverse(candidates.begin(), candidates.end());

    // 3: not the caster, unless it is the only one.
    if (m_TargetType == TargetType::FriendNotMe && candidates.size() > 1)
        candidates.erase(std::remove(candidates.begin(), candidates.end(), monster), candidates.end());

    // 4: a provoked caster aims at its provoker alone.
    if (MonsterOnTheField* provoker = monster->GetProvoker())
        return Targets{provoker};

    // A count of 0 or less skips all the choosing: everyone who passed the state test is a target.
    if (m_TargetsCount > 0)
    {
        const auto count = static_cast<std::size_t>(m_TargetsCount);
        if (m_LineFilter == TargetFilter::Lower)
        {
            int minimum = 999;
            for (const auto* candidate : candidates)
                minimum = std::min(minimum, candidate->GetBattleLine());
            std::erase_if(candidates, [&](const MonsterOnTheField* c) { return c->GetBattleLine() != minimum; });
        }
        // For Lower the line is already chosen, so this looks within the front line alone and does
        // not move on to the next line when nobody there is worth attacking.
        RemoveDownToOne(candidates, [](const MonsterOnTheField& c) { return c.DoesMakeSenseToAttackHim(); });
        if (m_StunFilter)
            RemoveDownToOne(candidates, [](const MonsterOnTheField& c) { return !c.IsRemovedFromBattle(); });
        // Unlike Lower, this runs after the two removals above, so the rearmost line is taken from
        // those who survived them.
        if (m_LineFilter == TargetFilter::Higher)
        {
            int maximum = 0;
            for (const auto* candidate : candidates)
                maximum = std::max(maximum, candidate->GetBattleLine());
            std::erase_if(candidates, [&](const MonsterOnTheField* c) { return c->GetBattleLine() != maximum; });
        }
        else if (m_LineFilter == TargetFilter::Equal)
        {
            candidates.clear();
        }

        // With exactly count candidates there is nothing to choose. With fewer, the block is
        // entered but just the damage check can act, because each filter after it asks for more
        // than count.
        if (candidates.size() != count)
        {
            // Friendly and dead-friend skills keep their candidates here: a heal may go to an immune friend, and
            // a revive must find the dead.
            if (m_TargetType == TargetType::Enemy)
                std::erase_if(candidates, [](const MonsterOnTheField* c) { return !c->CanBeDamaged(); });
            // The first of the preference filters. It may leave more than count candidates, and
            // the following filters then choose among those.
            if (m_FavouriteMobType != MobType::None && candidates.size() > count)
            {
                const MobType favourite = m_FavouriteMobType;
                std::stable_sort(candidates.begin(), candidates.end(),
                                 [&](const MonsterOnTheField* a, const MonsterOnTheField* b)
                                 { return CompareMobType(favourite, MobTypeOf(*a), MobTypeOf(*b)) < 0; });
                // Compares "is the favourite" rather than the types themselves. If no candidate
                // has the favourite type, the last one matches the first at once and nobody is
                // removed.
                TrimToFirstKind(candidates, count,
                                [&](const MonsterOnTheField& a, const MonsterOnTheField& b)
                                { return (MobTypeOf(a) == favourite) == (MobTypeOf(b) == favourite); });
            }
            // Lower and Higher cut down to exactly count, so the filters after them are skipped.
            // Equal just sorts, and that order then serves as the tie order for the next stable
            // sort.
            if (m_HPFiler != TargetFilter::None && candidates.size() > count)
                FilterByKey(candidates, m_HPFiler, count,
                            [](const MonsterOnTheField& c) { return c.GetHitpointsRatio(); });
            if (m_BuffsFilter != TargetFilter::None && candidates.size() > count)
                FilterByKey(candidates, m_BuffsFilter, count,
                            [](const MonsterOnTheField& c) { return c.GetPositiveEffectsCount(); });
            if (m_DebuffsFilter != TargetFilter::None && candidates.size() > count)
                FilterByKey(candidates, m_DebuffsFilter, count,
                            [](const MonsterOnTheField& c) { return c.GetNegativeEffectsCount(); });
            // The last preference, reached with a surplus. Neutral, Advantage and Disadvantage
            // with count 1 leave the Advantage target; two Advantage targets would both stay for
            // the random step.
            if (m_ElementFilter && candidates.size() > count)
            {
                std::stable_sort(candidates.begin(), candidates.end(),
                                 [&](const MonsterOnTheField* a, const MonsterOnTheField* b)
                                 { return CompareRelation(RelationOf(*monster, *a), RelationOf(*monster, *b)) < 0; });
                TrimToFirstKind(candidates, count,
                                [&](const MonsterOnTheField& a, const MonsterOnTheField& b)
                                { return RelationOf(*monster, a) == RelationOf(*monster, b); });
            }
        }
        // Removes one random candidate at a time, so those left keep their order. The index must
        // be below the size, which relies on Range excluding its upper bound.
        while (candidates.size() > count)
            candidates.erase(candidates.begin() + Engine::Random::Range(0, static_cast<int>(candidates.size())));

        // 6: fill up to the count by hitting the same targets again, in order.
        if (!candidates.empty() && m_CanMultiAttack)
            for (std::size_t i = 0; candidates.size() < count; ++i)
                candidates.push_back(candidates[i]);
    }
    // Refilling reads entries it has just appended, so targets A and B with count 5 give A, B, A,
    // B, A. Without m_CanMultiAttack the list may be shorter than the count, so callers must go by
    // its real size.
    return candidates;
}
