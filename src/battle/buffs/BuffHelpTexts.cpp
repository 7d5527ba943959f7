// The help window's lines on buffs: one per kind with a sample value, the percentages being the balance list's.

#include "battle/buffs/BuffBase.h"
#include "battle/buffs/BuffChangeCharacteristic.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"

#include <cmath>

namespace
{

using Game::FormatText;
using Game::LocalizeHelper;

// The sign of the sample only chooses the word, and the number is made from its magnitude. A
// sample of -1 at a scale of 50 gives the decreasing word and 0.5 to format; a sample of 0 also
// counts as decreasing.
std::string CharacteristicLine(const std::string& key, int sample, Characteristic c)
{
    const float v = static_cast<float>(sample);
    return FormatText(LocalizeHelper::LocalizeString(key),
                      {BuffBase::GetLocalizedChangeText(v),
                       LocalizeHelper::LocalizeCharacteristics(Game::Utils::ToStringCached(c)),
                       HelpMethods::RoundPercentage(BuffChangeCharacteristic::RecalculateValue(std::abs(v), c))});
}

// Same split of sign and magnitude, but the scale comes from the buff kind and no characteristic
// is named.
std::string KindLine(const std::string& key, int sample, BuffType type)
{
    const float v = static_cast<float>(sample);
    return FormatText(LocalizeHelper::LocalizeString(key),
                      {BuffBase::GetLocalizedChangeText(v),
                       HelpMethods::RoundPercentage(BuffChangeCharacteristic::RecalculateValue(std::abs(v), type))});
}

} // namespace

std::string BuffBase::GetDefaultBuffDescription(BuffType type, int originalVal, Characteristic characteristic)
{
    // The text key contains the enumerator's name, so renaming a kind also changes the key that is
    // looked up.
    const std::string key = "Buff_" + Game::Utils::ToStringCached(type);
    switch (type)
    {
    case BuffType::AbsorbDamage:
    case BuffType::ReflectDmg:
        // The amount depends on skill data that is not at hand here, so the argument is left
        // empty.
        return FormatText(LocalizeHelper::LocalizeString(key), {std::string()});
    case BuffType::ChangeDamageOut:
    case BuffType::ChangeDamageIn:
        return KindLine(key, originalVal, type);
    case BuffType::ChangeGlancingHit:
        // Uses a fixed sample of 1, so originalVal has no influence and the line speaks of an
        // increase.
        return KindLine(key, 1, type);
    case BuffType::ChangeCharacteristic:
        return CharacteristicLine(key, originalVal, characteristic);
    case BuffType::ChangeSpeedAndEnergy:
        // Borrows the text of ChangeCharacteristic with Speed filled in, as GetDescription does;
        // the characteristic argument is ignored.
        return CharacteristicLine("Buff_ChangeCharacteristic", originalVal, Characteristic::Speed);
    case BuffType::CritResist:
        // A sample of 1 shows the scale itself: at a scale of 30 the number to format is 0.3.
        return FormatText(LocalizeHelper::LocalizeString(key),
                          {HelpMethods::RoundPercentage(BuffChangeCharacteristic::RecalculateValue(1.0f, type))});
    case BuffType::BuffBomb:
        // GetDescription shows the step count from the data; without data a word takes its place.
        return FormatText(LocalizeHelper::LocalizeString(key), {LocalizeHelper::LocalizeString("Several")});
    default:
        return LocalizeHelper::LocalizeString(key);
    }
}

bool BuffBase::IsNeededToShow(BuffType type)
{
    // Lists the hidden kinds, so a newly added kind is shown unless it gets a case here.
    switch (type)
    {
    case BuffType::ChangeCrushingHit:
    case BuffType::IncreaseCharacteristicEachMove:
    case BuffType::AdditionalMove:
    case BuffType::RuneSetBuffVampire:
    case BuffType::RuneSetBuffStun:
    case BuffType::RuneSetBuffVengeance:
        return false;
    default:
        return true;
    }
}

bool BuffBase::IsNeededToShow(Characteristic characteristic)
{
    // Works the other way round from the overload for kinds: only what is listed is shown, so
    // Hitpoints and Energy are not.
    return characteristic == Characteristic::Attack || characteristic == Characteristic::Defense ||
           characteristic == Characteristic::Speed || characteristic == Characteristic::CriticalRating;
}

bool BuffBase::HasIncDecValues(BuffType type)
{
    // These are the kinds whose line in GetDefaultBuffDescription depends on originalVal, and so
    // on its sign.
    return type == BuffType::ChangeDamageOut || type == BuffType::ChangeDamageIn ||
           type == BuffType::ChangeCharacteristic || type == BuffType::ChangeSpeedAndEnergy;
}
