#include "ui/widgets/GUIDungeonButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "ui/framework/GUIStarsController.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIDungeonButton);

void GUIDungeonButton::VisitFields(Engine::FieldVisitor& v)
{
    GUIButtonBase::VisitFields(v);
    v.Ref("m_DungeonImage", m_DungeonImage);
    v.Ref("m_DungeonName", m_DungeonName);
    v.Ref("m_DungeonTime", m_DungeonTime);
    v.Ref("m_SelectedImage", m_SelectedImage);
    v.Ref("m_Stars", m_Stars);
}

void GUIDungeonButton::SetPlanet(const PlayerInfo& player)
{
    UpdatePlanet(player);
    UpdatePlanetLevel(player.GetPlayerPlanetLevel());
}

void GUIDungeonButton::UpdatePlanet(const PlayerInfo& player)
{
    const int number = player.GetPlayerPlanet();
    // A saved planet that the lists lack still shows its number.
    const Dungeon* dungeon = DungeonsManager::GetDungeonByNumber(DungeonType::Story, number);
    if (m_DungeonName)
        m_DungeonName->SetText(
            dungeon
                ? Game::FormatText("{0} {1}", {number, Game::LocalizeHelper::LocalizeString(dungeon->m_DungeonName)})
                : std::to_string(number));
    DungeonDifficulty* difficulty = player.GetCurrentDifficulty();
    if (!m_Stars || !difficulty)
        return;
    const int value = static_cast<int>(difficulty->m_Difficulty);
    const int stars = player.IsDifficultyComplete(*difficulty) ? value : value - 1;
    // The stars keep whatever visibility the layout gave the row.
    m_Stars->SetStars(stars, false);
}

void GUIDungeonButton::UpdatePlanetLevel(int level)
{
    const bool last = level == LAST_PLANET_LEVEL;
    if (m_DungeonTime)
    {
        m_DungeonTime->GetNode().SetActive(!last);
        if (!last)
            m_DungeonTime->SetText(std::to_string(level));
    }
    if (m_SelectedImage)
        m_SelectedImage->SetActive(last);
}

} // namespace RUI
