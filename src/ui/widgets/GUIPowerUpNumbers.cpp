/*
 * Fills a two-column table of a monster's numbers, plus its captions. SetInitialNumbers and
 * SetUpgradeNumbers both go through Write and differ only in the texts they hand it and in the
 * prefix, so the caller decides which state of the monster lands in which column. Localize writes
 * the captions on its own, needs no monster and can run before or after the numbers.
 */
#include "ui/widgets/GUIPowerUpNumbers.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/monsters/MonsterTypes.h"
#include "player/monsters/MyMonster.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIPowerUpNumbers);

namespace
{
// Rows are cast straight from index to Characteristic, so Energy must stay the last enumerator and
// the values must run from 0 without gaps. If Energy were 4, the count would be 5.
constexpr int CHARACTERISTIC_COUNT = static_cast<int>(Characteristic::Energy) + 1;
}

void GUIPowerUpNumbers::VisitFields(Engine::FieldVisitor& v)
{
    v.Refs("m_Labels", m_Labels);
    v.Refs("m_InitialNumbers", m_InitialNumbers);
    v.Refs("m_UpgradeNumbers", m_UpgradeNumbers);
    v.Ref("m_LevelText", m_LevelText);
    v.Ref("m_InitialLevel", m_InitialLevel);
    v.Ref("m_UpgradeLevel", m_UpgradeLevel);
    v.Ref("m_MaxLevelText", m_MaxLevelText);
    v.Ref("m_InitialMaxLevel", m_InitialMaxLevel);
    v.Ref("m_UpgradeMaxLevel", m_UpgradeMaxLevel);
    v.Ref("m_BonusBar", m_BonusBar);
}

void GUIPowerUpNumbers::Write(const MyMonster& monster, const std::vector<Engine::Handle<Engine::Text>>& numbers,
                              Engine::Text* level, Engine::Text* maxLevel, const char* prefix)
{
    // A layout may list more rows than there are characteristics; the extra ones stay as laid out.
    const int rows = std::min(static_cast<int>(numbers.size()), CHARACTERISTIC_COUNT);
    // The index picks both the text and the characteristic, so an empty handle skips its own row
    // without shifting the later ones. A list of three texts shows characteristics 0 to 2.
    for (int i = 0; i < rows; ++i)
        if (Engine::Text* text = numbers[static_cast<std::size_t>(i)].Get())
            text->SetText(prefix + std::to_string(monster.GetBaseCharacteristics(static_cast<Characteristic>(i))));
    if (level)
        level->SetText(prefix + std::to_string(monster.GetLevel()));
    if (maxLevel)
        maxLevel->SetText(prefix + std::to_string(monster.GetMaxLevel()));
}

void GUIPowerUpNumbers::SetInitialNumbers(const MyMonster& monster)
{
    Write(monster, m_InitialNumbers, m_InitialLevel.Get(), m_InitialMaxLevel.Get(), "");
}

void GUIPowerUpNumbers::SetUpgradeNumbers(const MyMonster& monster)
{
    Write(monster, m_UpgradeNumbers, m_UpgradeLevel.Get(), m_UpgradeMaxLevel.Get(), "▶ ");
}

void GUIPowerUpNumbers::Localize()
{
    const int rows = std::min(static_cast<int>(m_Labels.size()), CHARACTERISTIC_COUNT);
    // Uses the same index order as Write, so caption i names the number in row i. The
    // characteristic's name serves as the lookup key for its translation.
    for (int i = 0; i < rows; ++i)
        if (Engine::Text* label = m_Labels[static_cast<std::size_t>(i)].Get())
            label->SetText(Game::LocalizeHelper::LocalizeCharacteristics(
                Game::Utils::ToStringCached(static_cast<Characteristic>(i))));
    if (m_LevelText)
        m_LevelText->SetText(Game::LocalizeHelper::LocalizeString("Level"));
    if (m_MaxLevelText)
        m_MaxLevelText->SetText(Game::LocalizeHelper::LocalizeString("MaxLevel"));
}

} // namespace RUI
