#include "ActivePlayer.h"

#include "battle/skills/AttackLogic.h"
#include "battle/skills/MonsterSkills.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "player/quests/PlayerQuests.h"
#include "player/quests/QuestBase.h"
#include "player/runes/Rune.h"
#include "player/shop/ShopParameters.h"

#include <algorithm>

namespace HubTest
{
namespace
{

/// A monster's worth in a fight: attack, defence and hit points on one scale, runes included.
int Power(const MyMonster& monster)
{
    const int hpKoeff = std::max(1, MonstersManager::GetHPKoeff());
    return monster.GetFullCharacteristics(Characteristic::Attack) +
           monster.GetFullCharacteristics(Characteristic::Defense) +
           monster.GetFullCharacteristics(Characteristic::Hitpoints) / hpKoeff;
}

bool IsMelee(const MyMonster& monster)
{
    const AttackLogic* attack = MonsterSkills::GetAbilities(monster)[0];
    return attack && attack->m_MeleeAttack;
}

bool IsTank(const MyMonster& monster)
{
    const MobType type = monster.GetMonsterType();
    return type == MobType::Defense || type == MobType::HP;
}

/// A bundle for a player who wants monsters: paid in that currency, it brings a scroll or a monster.
bool BringsMonsters(const ShopBundle& bundle, ResourceType currency)
{
    const auto* paid = dynamic_cast<const BundleInGameResources*>(&bundle);
    if (!paid || !paid->m_Price.HasResourceType(currency) || bundle.HasEvent())
        return false;
    return std::any_of(bundle.m_Products.begin(), bundle.m_Products.end(),
                       [](const std::shared_ptr<ShopProduct>& product)
                       {
                           if (dynamic_cast<const MonsterProduct*>(product.get()))
                               return true;
                           const auto* resource = dynamic_cast<const ResourceProduct*>(product.get());
                           return resource && PlayerInfo::IsScroll(resource->m_Resource.m_Type);
                       });
}

} // namespace

void ActivePlayer::SpendEverything()
{
    ClaimQuests();
    BuyMonsters(ResourceType::Gems);
    Strengthen();
    // The Magic that power-ups and runes left buys scrolls, and their monsters join or feed the team.
    BuyMonsters(ResourceType::Magic);
    Strengthen();
}

void ActivePlayer::Strengthen()
{
    Summon();
    ClaimQuests();
    ChooseTeam();
    PowerUpTeam();
    ChooseTeam();
    EngraveRunes();
    UpgradeRunes();
    ClaimQuests();
}

void ActivePlayer::ClaimQuests()
{
    PlayerQuests& quests = m_Player.GetPlayerQuests();
    for (int list = 0; list < QUEST_LIST_COUNT; ++list)
    {
        const auto type = static_cast<QuestListType>(list);
        // Claiming can give the next quest of a chain: the ids are taken first.
        std::vector<int> done;
        for (const auto& [id, quest] : quests.GetQuestsByType(type).m_ActiveQuests)
            if (quest && quest->IsQuestCompleted() && !quest->IsQuestClaimed())
                done.push_back(id);
        for (const int id : done)
            quests.ClaimQuest(type, id);
    }
}

void ActivePlayer::BuyMonsters(ResourceType currency)
{
    // A bundle may pay back in the currency (Gems in a starter pack): the pages are gone through until nothing
    // more is bought.
    for (bool bought = true; bought;)
    {
        bought = false;
        for (int page = 0; page < ShopParameters::PAGES; ++page)
            for (const auto& bundle : ShopParameters::GetPage(page))
                while (bundle && BringsMonsters(*bundle, currency) &&
                       bundle->CheckLimitsToBuy(m_Player) == VeskErrors::NoError &&
                       bundle->TryToBuy(m_Player) == VeskErrors::NoError)
                    bought = true;
    }
}

void ActivePlayer::Summon()
{
    for (const auto& summon : BasicParams::Meta().m_SummonClass.m_Summons)
        while (summon && summon->m_Enable && m_Player.SummonHero(*summon, 1) == VeskErrors::NoError)
        {
        }
}

std::vector<MyMonster*> ActivePlayer::BestTeam() const
{
    std::vector<MyMonster*> fighters;
    for (MyMonster* monster : m_Player.GetSortedMonsters())
        if (monster->GetMonsterType() != MobType::Material)
            fighters.push_back(monster);
    std::stable_sort(fighters.begin(), fighters.end(),
                     [](const MyMonster* a, const MyMonster* b) { return Power(*a) > Power(*b); });
    // A melee fighter behind a living team-mate never strikes: no more of them than the front line holds, and
    // the rest feed the team instead.
    std::vector<MyMonster*> team;
    int melee = 0;
    for (MyMonster* fighter : fighters)
    {
        if (team.size() == static_cast<std::size_t>(PlayerInfo::MaxActiveMonsters))
            break;
        if (IsMelee(*fighter) && melee == m_FrontSlots)
            continue;
        melee += IsMelee(*fighter) ? 1 : 0;
        team.push_back(fighter);
    }
    // Melee in front, then the rest; tanks foremost in each.
    const auto rank = [](const MyMonster* m) { return (IsMelee(*m) ? 0 : 2) + (IsTank(*m) ? 0 : 1); };
    std::stable_sort(team.begin(), team.end(),
                     [&](const MyMonster* a, const MyMonster* b) { return rank(a) < rank(b); });
    return team;
}

void ActivePlayer::ChooseTeam()
{
    const std::vector<MyMonster*> team = BestTeam();
    if (team.empty())
        return;
    for (MyMonster* member : m_Player.GetTeam())
        if (member)
            m_Player.DeactivateMonster(member);
    for (std::size_t slot = 0; slot < team.size(); ++slot)
        m_Player.ActivateMonster(team[slot], static_cast<int>(slot));
}

void ActivePlayer::PowerUpTeam()
{
    // The weakest fodder first, each to the team member furthest from its top level.
    std::vector<MyMonster*> fodder;
    for (MyMonster* monster : m_Player.GetSortedMonsters())
        if (!m_Player.IsMonsterActive(monster))
            fodder.push_back(monster);
    std::reverse(fodder.begin(), fodder.end());
    for (MyMonster* material : fodder)
    {
        MyMonster* target = nullptr;
        for (MyMonster* member : m_Player.GetTeam())
            if (member && !member->IsMaxLevel() &&
                (!target || member->GetMaxLevel() - member->GetLevel() > target->GetMaxLevel() - target->GetLevel()))
                target = member;
        if (!target)
            return;
        m_Player.PowerUpHero(target, {material});
    }
}

void ActivePlayer::EngraveRunes()
{
    // Stored runes go into empty slots, the strongest team member first; a worn rune is never destroyed.
    std::vector<MyMonster*> team;
    for (MyMonster* member : m_Player.GetTeam())
        if (member)
            team.push_back(member);
    std::stable_sort(team.begin(), team.end(),
                     [](const MyMonster* a, const MyMonster* b) { return Power(*a) > Power(*b); });
    const std::vector<PlayerInfo::RunePtr> stored = m_Player.GetAllRunes();
    for (const PlayerInfo::RunePtr& rune : stored)
        for (MyMonster* member : team)
            if (!member->GetRune(rune->Slot()) && member->CanPutOnRune(*rune) == VeskErrors::NoError)
            {
                m_Player.PutOnRune(rune, member);
                break;
            }
}

void ActivePlayer::UpgradeRunes()
{
    // The lowest worn rune is upgraded next, until the Magic runs out or every rune is at the top.
    for (;;)
    {
        MyMonster* wearer = nullptr;
        PlayerInfo::RunePtr lowest;
        for (MyMonster* member : m_Player.GetTeam())
        {
            if (!member)
                continue;
            for (const PlayerInfo::RunePtr& rune : member->GetActiveRunes())
                if (rune && (!lowest || rune->Level() < lowest->Level()))
                {
                    lowest = rune;
                    wearer = member;
                }
        }
        if (!lowest)
            return;
        const VeskErrors result = m_Player.UpgradeRune(wearer, lowest);
        if (result != VeskErrors::NoError && result != VeskErrors::ChanceCheckFailed)
            return;
    }
}

} // namespace HubTest
