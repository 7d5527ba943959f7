/*
 * Holds the signed strength shared by the value buffs, whose sign decides both the icon suffix and
 * whether two buffs count as the same.
 */
#include "battle/buffs/BuffWithValue.h"

#include "battle/skills/BuffMeta.h"

void BuffWithValue::ClassWasActivated()
{
    BuffBase::ClassWasActivated();
    m_Value = 0;
}

bool BuffWithValue::IsTheSame(const BuffBase& buffBase) const
{
    return BuffBase::IsTheSame(buffBase) && buffBase.IsPositive() == IsPositive();
}

std::string BuffWithValue::IconWithDirection(const std::string& name, bool increase) const
{
    return name + (increase ? "_Inc" : "_Dec");
}

std::string BuffWithValue::GetIconName() const
{
    return IconWithDirection(BuffBase::GetIconName(), IsPositive());
}

void BuffWithValue::ReadValue(const BuffMeta* meta, float defaultValue)
{
    // Calls BuffBase directly, so a derived kind can pass a default other than the 1.0 used below.
    BuffBase::InitBuffParams(meta);
    if (meta)
        m_Value = meta->GetFloat("value", defaultValue);
}

void BuffWithValue::InitBuffParams(const BuffMeta* meta)
{
    ReadValue(meta, 1.0f);
}
