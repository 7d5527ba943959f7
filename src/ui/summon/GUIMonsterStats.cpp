/*
 * Fills the hero bar's table of characteristics and explains a characteristic while the pointer is
 * on its row. GUIMonsterStats keeps the list of rows and forwards initialisation, localisation and
 * numbers to each one that is set; a GUIStatLabel knows its own characteristic and reads that
 * value from the monster. Init must come first, as it finds the canvas and hooks up the hover
 * callbacks. Numbers are written even while the canvas is off, so opening the tab needs no
 * refresh.
 */
#include "ui/summon/GUIMonsterStats.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/monsters/MyMonster.h"
#include "ui/widgets/GUISpellButton.h"
#include "ui/widgets/GUISpellDescription.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIStatLabel);
ORV_REGISTER_COMPONENT(GUIMonsterStats);

namespace
{
// Ties the names a layout may use for m_Characteristic to their numbers. The numbers have to agree
// with the Characteristic enum, or a row would show another stat's value.
constexpr Engine::EnumName STAT_NAMES[] = {
    {"Hitpoints", 0},      {"Attack", 1},           {"Defense", 2},        {"Speed", 3},  {"CriticalRating", 4},
    {"CriticalDamage", 5}, {"EffectResistance", 6}, {"EffectAccuracy", 7}, {"Energy", 8},
};
} // namespace

void GUIStatLabel::VisitFields(Engine::FieldVisitor& v)
{
    v.Enum("m_Characteristic", m_Characteristic, STAT_NAMES);
    v.Ref("m_Label", m_Label);
    v.Ref("m_BaseStat", m_BaseStat);
    v.Ref("m_BonusStat", m_BonusStat);
    v.Ref("m_SpellDescription", m_SpellDescription);
}

void GUIStatLabel::Init()
{
    if (!m_Label)
        m_Label = GetNode().GetComponent<Engine::Text>();
    m_Btn = GetNode().GetComponent<GUISpellButton>();
    // A row without a spell button still shows its numbers; it just has no hover explanation.
    if (m_Btn)
    {
        m_Btn->m_OnBtnEnterClbck.Add(this, &GUIStatLabel::SpellEnter);
        m_Btn->m_OnBtnExitClbck.Add(this, &GUIStatLabel::SpellExit);
    }
}

void GUIStatLabel::LocalizeStat()
{
    // The enum's own name serves as the localisation key, so renaming an enumerator also changes
    // the key that is looked up.
    if (m_Label)
        m_Label->SetText(Game::LocalizeHelper::LocalizeString(Game::Utils::ToStringCached(m_Characteristic)));
}

void GUIStatLabel::SetNumbers(const MyMonster& monster)
{
    if (m_BaseStat)
        m_BaseStat->SetText(std::to_string(monster.GetBaseCharacteristics(m_Characteristic)));
    if (!m_BonusStat)
        return;
    const int bonus = monster.GetBonusCharacteristics(m_Characteristic);
    // The text is hidden rather than set to zero: a bonus of 12 reads "+12", while 0 or a negative
    // bonus switches the node off. It is switched on again here when a later monster has a bonus.
    m_BonusStat->GetNode().SetActive(bonus >= 1);
    if (bonus >= 1)
        m_BonusStat->SetText(Game::FormatText("+{0}", {bonus}));
}

void GUIStatLabel::SpellEnter(GUIOnEnterButton* /*button*/)
{
    // The row passes itself along with the request, and SpellExit passes the same row, so the
    // shared pop-up can tell which row is asking.
    if (m_SpellDescription)
        m_SpellDescription->Show(m_Characteristic, this);
}

void GUIStatLabel::SpellExit(GUIOnEnterButton* /*button*/)
{
    if (m_SpellDescription)
        m_SpellDescription->Hide(this);
}

void GUIMonsterStats::VisitFields(Engine::FieldVisitor& v)
{
    v.Refs("m_AllLabels", m_AllLabels);
}

void GUIMonsterStats::Init()
{
    m_Canvas = GetNode().GetComponent<Engine::Canvas>();
    // The block starts hidden and appears when SetBlockActive(true) is called.
    SetBlockActive(false);
    for (const auto& row : m_AllLabels)
        if (row)
            row->Init();
}

void GUIMonsterStats::SetBlockActive(bool active)
{
    if (m_Canvas)
        m_Canvas->SetEnabled(active);
}

void GUIMonsterStats::Localize()
{
    for (const auto& row : m_AllLabels)
        if (row)
            row->LocalizeStat();
}

void GUIMonsterStats::SetNumbers(const MyMonster& monster)
{
    for (const auto& row : m_AllLabels)
        if (row)
            row->SetNumbers(monster);
}

} // namespace RUI
