/*
 * Carries a buff from its pool to a holder and back. InitBuffParams fills the clocks from skill
 * data, ApplyToMonster enters the buff in the holder's list and asks for its effect, and
 * UpdateBuff and AttackStepWasMade count down seconds and turns. Neither clock removes the buff:
 * they report the end by returning true, and ClassWasDeactivated later takes away icon and effect.
 */
#include "battle/buffs/BuffBase.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/skills/BuffMeta.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/util/EnumNames.h"
#include "presentation/icons/IconTables.h"

void BuffBase::ClassWasActivated()
{
    // A taken buff starts clean, whatever its last use left.
    ReusableClass::ClassWasActivated();
    m_Parent = nullptr;
    m_Monster = nullptr;
    m_BattleManager = nullptr;
    m_Duration = 0;
    m_StepsCount = 0;
    m_Passive = false;
    m_Creator = nullptr;
    m_AssetInfo.reset();
    m_LoadedInfo.reset();
    m_AutoDestroyAsset = true;
    m_ShowIcon = false;
    m_BuffType = BuffType::None;
}

void BuffBase::ClassWasDeactivated()
{
    ReusableClass::ClassWasDeactivated();
    // No holder means the buff was not applied or has already been undone. Otherwise the icon must
    // go first, because BuffWasRemoved clears m_Monster.
    if (!m_Monster)
        return;
    if (m_ShowIcon)
        m_Monster->BuffWasRemoved(*this);
    BuffWasRemoved();
}

void BuffBase::TryToUpdateDuration(const BuffBase& buff)
{
    // Each clock takes its own maximum: 5 seconds and 1 turn, refreshed by 3 seconds and 2 turns,
    // become 5 seconds and 2 turns.
    m_StepsCount = std::max(m_StepsCount, buff.m_StepsCount);
    m_Duration = std::max(m_Duration, buff.m_Duration);
    if (m_ShowIcon && m_Monster)
        m_Monster->UpdateBuff(*this);
}

void BuffBase::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    m_Parent = parent;
    m_Monster = m;
    m_BattleManager = bm;
    if (!m)
        return;
    m->AddBuff(this);
    if (m_AssetInfo && m->GetModel())
        RequestEffect(*m);
    if (m_ShowIcon)
        m->BuffWasAdded(*this);
}

bool BuffBase::UpdateBuff(float deltaTime)
{
    if (m_Passive)
        return false;
    // NO_TIME_LIMIT is the largest float; taking a frame's time from it rounds back to the same
    // value, so such a buff does not run out here.
    m_Duration -= deltaTime;
    return m_Duration <= 0;
}

bool BuffBase::AttackStepWasMade()
{
    if (m_Passive || m_StepsCount <= 0)
        return false;
    --m_StepsCount;
    if (m_StepsCount == 0)
    {
        // Ends the time clock too, so IsActive turns false and the next UpdateBuff also reports
        // the end.
        m_Duration = -0.1f;
        return true;
    }
    if (m_ShowIcon && m_Monster)
        m_Monster->UpdateBuff(*this);
    return false;
}

void BuffBase::RequestEffect(MonsterOnTheField& holder)
{
    // The answer may come after the buff has ended: a kept effect of an ended buff goes straight back.
    const ReusableRef<BuffBase> self(this);
    const bool keep = !m_AutoDestroyAsset;
    PrefabManager::GetInstantiatedPrefabFromAssetInfo(
        *m_AssetInfo, GetPrefabInfoWithInitializer,
        [self, keep, owner = AssetOwner(this)](const AssetPathInfo& info, const std::shared_ptr<PrefabInfo>& prefab)
        {
            if (BuffBase* buff = self.Get())
                buff->PrefabWasLoaded(info, prefab);
            else if (keep && prefab)
                prefab->ReturnPrefab(owner);
        },
        AssetOwner(this), holder.GetParent());
}

void BuffBase::PrefabWasLoaded(const AssetPathInfo& /*assetInfo*/, const std::shared_ptr<PrefabInfo>& prefabInfo)
{
    if (m_AutoDestroyAsset || !prefabInfo)
        return;
    // An effect already held goes back before the new one takes its place, or nothing would return
    // it.
    if (m_LoadedInfo)
        m_LoadedInfo->ReturnPrefab(AssetOwner(this));
    m_LoadedInfo = std::dynamic_pointer_cast<PrefabInfoWithInitializer>(prefabInfo);
    if (!m_LoadedInfo)
    {
        prefabInfo->ReturnPrefab(AssetOwner(this));
        return;
    }
    if (m_LoadedInfo->m_Initializer)
        m_LoadedInfo->m_Initializer->DontAutoDestroy();
}

void BuffBase::BuffWasRemoved()
{
    m_Parent = nullptr;
    m_Monster = nullptr;
    m_BattleManager = nullptr;
    m_Creator = nullptr;
    m_AssetInfo.reset();
    // The field is emptied before the return, so a second call finds nothing to give back.
    if (const auto loaded = std::exchange(m_LoadedInfo, nullptr))
        loaded->ReturnPrefab(AssetOwner(this));
}

std::shared_ptr<Engine::Sprite> BuffBase::GetIconImage() const
{
    GesturesIconDataBase* icons = GesturesIconDataBase::Instance();
    return icons ? icons->GetGestureSprite(GetIconName()) : nullptr;
}

std::string BuffBase::GetIconName() const
{
    return Game::Utils::ToStringCached(m_BuffType);
}

void BuffBase::InitBuffParams(const BuffMeta* meta)
{
    if (!meta)
        return;
    m_AssetInfo = meta->AssetInfo;
    m_BuffType = meta->BufType;
    // A missing entry means no limit on that clock: AttackStepWasMade ignores a count of 0.
    m_Duration = meta->HasParam("duration") ? meta->GetFloat("duration") : NO_TIME_LIMIT;
    m_StepsCount = meta->HasParam("stepsCount") ? meta->GetInt("stepsCount") : 0;
}
