/*
 * Owns the two back-end clients and turns the loader's version state into one process-wide online
 * switch. The constructor applies the current state and then listens for changes, and the
 * destructor ends the listening.
 */
#include "services/ServicesManager.h"

#include "foundation/events/EventManager.h"
#include "gamedata/loader/Loader.h"
#include "services/orvandel/OVServicesManager.h"
#include "services/vesknet/VesknetServicesManager.h"

namespace Game::Network
{

namespace
{
bool s_OnLineMode = false;
}

ServicesManager::ServicesManager(Engine::Component& script, Game::Main::EventManager& em) : m_EventManager(em)
{
    // One holder a run: it starts offline, unless the loader has already found the app version accepted.
    s_OnLineMode = false;
    OnVersionChecked(Loader::State());
    // The listener captures this, so the destructor must remove it before the object goes.
    em.AddVersionCheckedListener(this, [this](VersionState state) { OnVersionChecked(state); });
    m_Vesknet = std::make_unique<Vesknet::VesknetServicesManager>(script, em);
    m_OV = std::make_unique<Orvandel::OVServicesManager>(script, em);
    m_WasOnline = s_OnLineMode;
}

ServicesManager::~ServicesManager()
{
    m_EventManager.RemoveVersionCheckListener(this);
}

void ServicesManager::OnVersionChecked(VersionState state)
{
    // Other states leave the switch as it was.
    if (state == VersionState::Actual || state == VersionState::Compatible)
        s_OnLineMode = true;
    else if (state == VersionState::NotCompatible)
        s_OnLineMode = false;
    // m_WasOnline lets this run once. If the constructor already comes online, no callback is set
    // yet, and one given later is not called.
    if (s_OnLineMode && !m_WasOnline)
    {
        m_WasOnline = true;
        if (auto callback = std::move(m_CameOnline))
            callback();
    }
}

bool ServicesManager::IsOnLine()
{
    return s_OnLineMode;
}

void ServicesManager::SetOnLine(bool online)
{
    s_OnLineMode = online;
}

} // namespace Game::Network
