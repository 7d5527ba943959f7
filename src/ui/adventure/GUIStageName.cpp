/*
 * Shows the battle banner and takes it away again after a pause and a fade. Both ways of showing
 * it activate the node, write the labels and end in Appear, which restores full opacity and starts
 * the removal routine. That routine runs apart from the call that started it and holds only a
 * handle, so it checks after its waits that the banner still exists.
 */
#include "ui/adventure/GUIStageName.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/assets/RoutineHost.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/dungeons/Dungeon.h"

#include <algorithm>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIStageName);

void GUIStageName::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_LevelName", m_LevelName);
    v.Ref("m_WaveNum", m_WaveNum);
    v.Ref("m_Group", m_Group);
}

// A level with no dungeon gives an empty title.
std::string GUIStageName::LevelTitle(const DungeonLevel& level)
{
    const Dungeon* dungeon = level.GetDungeon();
    if (!dungeon)
        return {};
    if (dungeon->m_DungeonType == DungeonType::Dungeon)
        return Game::LocalizeHelper::LocalizeKeeperName(dungeon->m_DungeonName);
    // A level without a difficulty record is titled as difficulty 1.
    const int difficulty = level.m_DungeonDifficulty ? static_cast<int>(level.m_DungeonDifficulty->m_Difficulty) : 1;
    return Game::FormatText("{0} {1}",
                            {Game::LocalizeHelper::LocalizeString(dungeon->m_DungeonName),
                             Game::LocalizeHelper::GetLocalizedStageWithDifficulty(level.m_LevelOrder, difficulty)});
}

void GUIStageName::ShowNewLevel(const DungeonLevel& level, int wave)
{
    GetNode().SetActive(true);
    if (m_LevelName)
        m_LevelName->SetText(LevelTitle(level));
    if (m_WaveNum)
    {
        m_WaveNum->SetText(Game::FormatText("{0}/{1}", {wave, level.GetWavesCount()}));
        // ShowText hides this label, so a wave shown after a free text has to switch it on again.
        m_WaveNum->GetNode().SetActive(true);
    }
    Appear();
}

void GUIStageName::ShowText(const std::string& text)
{
    GetNode().SetActive(true);
    if (m_LevelName)
        m_LevelName->SetText(text);
    if (m_WaveNum)
        m_WaveNum->GetNode().SetActive(false);
    Appear();
}

// An earlier fade leaves the alpha near 0, so it must go back to 1 or the new text would stay
// invisible.
void GUIStageName::Appear()
{
    if (m_Group)
        m_Group->SetAlpha(1.0f);
    RoutineHost::Start(RemoveLabelWithDelay(Engine::Handle<GUIStageName>(this)));
}

// Waits three steps of one second, then fades over a fourth: at t = 0.25 the alpha is 0.75. The
// node is switched off at the end.
Engine::Routine GUIStageName::RemoveLabelWithDelay(Engine::Handle<GUIStageName> banner)
{
    for (int step = 0; step < STEPS_BEFORE_DISAPPEAR; ++step)
        co_await Engine::WaitSeconds(STEP_SECONDS);
    if (!banner)
        co_return;
    // The fade takes the last second; a newer banner's Appear puts the alpha back, and this timer still hides it.
    for (float t = 0.0f; t < STEP_SECONDS; t += Engine::Time::DeltaTime())
    {
        if (!banner)
            co_return;
        if (banner->m_Group)
            banner->m_Group->SetAlpha(std::max(0.0f, 1.0f - t / STEP_SECONDS));
        co_await Engine::NextFrame();
    }
    if (banner)
        banner->GetNode().SetActive(false);
}

} // namespace RUI
