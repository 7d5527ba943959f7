/*
 * Fills the texts of the level badge from one stored level number and then switches its node on.
 */
#include "ui/adventure/GUILevelUp.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"

#include <string>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUILevelUp);

void GUILevelUp::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_Congratulations", m_Congratulations);
    v.Ref("m_NewLevel", m_NewLevel);
    v.Ref("m_LevelNumber", m_LevelNumber);
}

void GUILevelUp::Localize()
{
    if (m_Congratulations)
        m_Congratulations->SetText(Game::LocalizeHelper::LocalizeString("Congratulations"));
    // The message names the level it congratulates on.
    if (m_NewLevel)
        m_NewLevel->SetText(Game::FormatText(Game::LocalizeHelper::LocalizeString("NewLevelMsg"), {m_Level}));
    if (m_LevelNumber)
        m_LevelNumber->SetText(std::to_string(m_Level));
}

// The level has to be stored before Localize, which reads m_Level. Keeping it in the member also
// lets Localize run again later and rebuild the same texts.
void GUILevelUp::Show(int newLevel)
{
    m_Level = newLevel;
    Localize();
    GetNode().SetActive(true);
}

} // namespace RUI
