#include "battle/buffs/BuffBase.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/skills/BuffMeta.h"
#include "foundation/util/EnumNames.h"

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
    m_AutoDestroyAsset = true;
    m_ShowIcon = false;
    m_BuffType = BuffType::None;
}

void BuffBase::ClassWasDeactivated()
{
    ReusableClass::ClassWasDeactivated();
    if (!m_Monster)
        return;
    if (m_ShowIcon)
        m_Monster->BuffWasRemoved(*this);
    BuffWasRemoved();
}

void BuffBase::TryToUpdateDuration(const BuffBase& buff)
{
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
    if (m_ShowIcon)
        m->BuffWasAdded(*this);
}

bool BuffBase::UpdateBuff(float deltaTime)
{
    if (m_Passive)
        return false;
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
        m_Duration = -0.1f;
        return true;
    }
    if (m_ShowIcon && m_Monster)
        m_Monster->UpdateBuff(*this);
    return false;
}

void BuffBase::BuffWasRemoved()
{
    m_Parent = nullptr;
    m_Monster = nullptr;
    m_BattleManager = nullptr;
    m_Creator = nullptr;
    m_AssetInfo.reset();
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
    m_Duration = meta->HasParam("duration") ? meta->GetFloat("duration") : NO_TIME_LIMIT;
    m_StepsCount = meta->HasParam("stepsCount") ? meta->GetInt("stepsCount") : 0;
}
