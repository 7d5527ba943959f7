/*
 * Shows the player's name, level and resource counters and keeps them current from the event bus.
 * InitGUIPlayerInfo subscribes, fills in a profile that is already there and connects the buttons.
 * Each handler reads the present values from the player instead of adding up changes, so calling
 * one again at any time is harmless. The handlers do not test visibility, so the texts stay up to
 * date while the canvas is off.
 */
#include "ui/home/GUIPlayerInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/framework/GUIMan.h"
#include "ui/home/WinMain.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIPlayerInfo);

void GUIPlayerInfo::VisitFields(Engine::FieldVisitor& v)
{
    // The base class visits its own fields first; this class adds to them.
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_PlayerName", m_PlayerName);
    v.Ref("m_PlayerLevel", m_PlayerLevel);
    v.Refs("m_Resources", m_Resources);
    v.Refs("m_ResourcesButtons", m_ResourcesButtons);
    v.Refs("m_ResourcesIcons", m_ResourcesIcons);
    v.Ref("m_ProfileBtn", m_ProfileBtn);
    v.Ref("m_ProfileImage", m_ProfileImage);
}

void GUIPlayerInfo::InitGUIPlayerInfo(WinMain* main)
{
    // May be null: then nothing is subscribed, and the click handlers do nothing because they test
    // it.
    m_WinMain = main;
    if (Game::Main::EventManager* bus = main ? main->GetEventManager() : nullptr)
    {
        bus->AddPlayerNameChangedListener(this, &GUIPlayerInfo::PlayerNameChanged);
        bus->AddPlayerLevelUpListener(this, &GUIPlayerInfo::PlayerlevelChanged);
        bus->AddPlayerWasLoadedListener(this, &GUIPlayerInfo::PlayerWasLoaded);
        bus->AddResourcesChangedListener(this, &GUIPlayerInfo::OnResourcesChanged);
        // A profile loaded before the window was made is not announced again.
        if (PlayerInfo* player = main->GetPlayerInfo())
            PlayerWasLoaded(player);
    }
    // A layout may have fewer buttons than slots; a slot past the end counts as a missing button.
    auto button = [this](int slot) -> GUIButtonBase*
    { return slot < static_cast<int>(m_ResourcesButtons.size()) ? m_ResourcesButtons[slot].Get() : nullptr; };
    if (GUIButtonBase* energy = button(ENERGY_SLOT))
        energy->m_OnBtnClickClbck.Add(this, &GUIPlayerInfo::EnergyClicked);
    if (GUIButtonBase* arena = button(ARENA_ENERGY_SLOT))
        arena->m_OnBtnClickClbck.Add(this, &GUIPlayerInfo::ArenaEnergyClicked);
    if (m_ProfileBtn)
        m_ProfileBtn->m_OnBtnClickClbck.Add(this, &GUIPlayerInfo::ShowProfile);
    // Until this has run, Show has no canvas to switch and does nothing.
    m_Canvas = GetComponent<Engine::Canvas>();
}

void GUIPlayerInfo::Show(bool show)
{
    // Only drawing is switched. The node is left as it is, and so are the subscriptions.
    if (m_Canvas)
        m_Canvas->SetEnabled(show);
}

Engine::RectTransform* GUIPlayerInfo::GetSlotTransform(int slot) const
{
    // A slot outside the icon list stands for the level text: with four icons, both -1 and 4 lead
    // there. A slot inside the list whose icon is missing gives null instead, so callers must be
    // ready for null in either case.
    if (slot < 0 || slot >= static_cast<int>(m_ResourcesIcons.size()))
        return m_PlayerLevel ? m_PlayerLevel->GetComponent<Engine::RectTransform>() : nullptr;
    const auto& icon = m_ResourcesIcons[static_cast<std::size_t>(slot)];
    return icon ? icon->GetComponent<Engine::RectTransform>() : nullptr;
}

void GUIPlayerInfo::Localize()
{
    // A level of 0 is taken as not written yet, which keeps a bare "0" off the screen before a
    // profile arrives.
    if (m_LastLevel != 0 && m_PlayerLevel)
        m_PlayerLevel->SetText(std::to_string(m_LastLevel));
}

void GUIPlayerInfo::SetSlotText(int slot, const std::string& text)
{
    // Only the upper end is tested, so the slot must not be negative. A counter missing from the
    // layout is skipped.
    if (slot < static_cast<int>(m_Resources.size()) && m_Resources[static_cast<std::size_t>(slot)])
        m_Resources[static_cast<std::size_t>(slot)]->SetText(text);
}

void GUIPlayerInfo::OnResourcesChanged(ResourceType type, PlayerInfo* player, int /*delta*/)
{
    if (!player)
        return;
    switch (type)
    {
    case ResourceType::Magic:
    case ResourceType::Gems:
        // For these two types the enum value itself is the slot index, so renumbering ResourceType
        // or reordering m_Resources would put the amounts in the wrong texts.
        SetSlotText(static_cast<int>(type), HelpMethods::GetStringWithCommas(player->GetResources(type)));
        break;
    case ResourceType::Energy:
        // Current and maximum share one text: 12 Energy of 30 reads "12/30". A change in either
        // one needs this rewrite.
        SetSlotText(ENERGY_SLOT, Game::FormatText("{0}/{1}", {player->GetCurrentEnergy(), player->GetMaxEnergy()}));
        break;
    case ResourceType::ArenaEnergy:
        SetSlotText(ARENA_ENERGY_SLOT,
                    Game::FormatText("{0}/{1}", {player->GetCurrentArenaEnergy(), player->GetMaxArenaEnergy()}));
        break;
    // Other resources have no counter here, and their events are ignored.
    default:
        break;
    }
}

void GUIPlayerInfo::PlayerWasLoaded(PlayerInfo* player)
{
    if (!player)
        return;
    PlayerNameChanged(player);
    WriteLevel(*player);
    // Sends each counter through the event handler, so the formats are kept in one place. The
    // delta of 0 is harmless because the handler ignores it.
    for (ResourceType type : {ResourceType::Magic, ResourceType::Gems, ResourceType::Energy, ResourceType::ArenaEnergy})
        OnResourcesChanged(type, player, 0);
}

void GUIPlayerInfo::PlayerNameChanged(PlayerInfo* player)
{
    if (player && m_PlayerName)
        m_PlayerName->SetText(player->GetPlayerName());
}

void GUIPlayerInfo::WriteLevel(const PlayerInfo& player)
{
    // Kept so that Localize can write the level again without a player at hand.
    m_LastLevel = player.GetPlayerLevelForUI();
    if (m_PlayerLevel)
        m_PlayerLevel->SetText(std::to_string(m_LastLevel));
}

void GUIPlayerInfo::PlayerlevelChanged(PlayerInfo* player, int /*deltaLevel*/, int /*time*/)
{
    if (!player)
        return;
    WriteLevel(*player);
    // A level-up raises the maximum Energy without an Energy event: write the counter now, not at the next change.
    OnResourcesChanged(ResourceType::Energy, player, 0);
}

void GUIPlayerInfo::EnergyClicked(GUIButtonBase* /*button*/)
{
    // The click only explains how Energy comes back; it changes no resource. The manager is looked
    // up at each click, and without one nothing happens.
    if (GUIMan* manager = m_WinMain ? m_WinMain->m_MyManager() : nullptr)
        manager->ShowLocalizedMessage("EnergyRestore");
}

void GUIPlayerInfo::ArenaEnergyClicked(GUIButtonBase* /*button*/)
{
    if (GUIMan* manager = m_WinMain ? m_WinMain->m_MyManager() : nullptr)
        manager->ShowLocalizedMessage("ArenaEnergyRestore");
}

void GUIPlayerInfo::ShowProfile(GUIButtonBase* /*button*/)
{
    // The window below stays visible but takes no touches while the profile is open.
    if (GUIMan* manager = m_WinMain ? m_WinMain->m_MyManager() : nullptr)
        manager->OpenWindow(WinType::PlayerProfile, PrepareType::VisAndLocked, true, true, nullptr);
}

} // namespace RUI
