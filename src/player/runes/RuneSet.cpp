/*
 * Builds the panel text of a set bonus by joining a name, localised under the text of its enum
 * value, with a number and a percent sign.
 */
#include "player/runes/RuneSet.h"

#include "gamedata/localization/LocalizeHelper.h"

namespace Game::Main
{

std::string RuneSetCharacteristic::GetRuneDesc() const
{
    return Game::LocalizeHelper::LocalizeCharacteristics(Game::Utils::ToStringCached(m_Characteristic)) + " +" +
           std::to_string(m_Value) + "%";
}

std::string RuneSetBuff::GetRuneDesc() const
{
    // The set object holds no percentage, just the buff type, so the numbers below affect this
    // text alone.
    int percent = -99;
    switch (m_BuffType)
    {
    case ::BuffType::RuneSetBuffVampire:
        percent = 35;
        break;
    case ::BuffType::RuneSetBuffStun:
        percent = 25;
        break;
    case ::BuffType::RuneSetBuffVengeance:
        percent = 15;
        break;
    default:
        break;
    }
    return Game::LocalizeHelper::LocalizeString(Game::Utils::ToStringCached(m_BuffType)) + " +" +
           std::to_string(percent) + "%";
}

} // namespace Game::Main
