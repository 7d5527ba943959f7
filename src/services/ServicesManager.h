#pragma once

#include <functional>
#include <memory>

namespace Engine
{
class Component;
}
namespace Game::Main
{
class EventManager;
}
namespace Game::Network
{
enum class VersionState : int;
}
namespace Game::Network::Orvandel
{
class IOVServicesManager;
}
namespace Game::Network::Vesknet
{
class IVesknetServicesManager;
}

namespace Game::Network
{

/// Holds the two back-end clients and the online switch they both ask first. The switch follows the list
/// loader's app-version check: a current or still accepted version is online, one below the minimum offline, and
/// it starts offline in every run.
class ServicesManager
{
public:
    /// The clients run their sends on the component.
    ServicesManager(Engine::Component& script, Game::Main::EventManager& em);
    ~ServicesManager();
    ServicesManager(const ServicesManager&) = delete;
    ServicesManager& operator=(const ServicesManager&) = delete;

    void OnVersionChecked(VersionState state);
    static bool IsOnLine();
    /// For tests and the development tools.
    static void SetOnLine(bool online);
    /// Runs once when the switch first turns online in this run (start-up calls made before that were refused).
    void SetCameOnline(std::function<void()> callback) { m_CameOnline = std::move(callback); }

    Orvandel::IOVServicesManager& GetOV() { return *m_OV; }
    Vesknet::IVesknetServicesManager& GetVesknet() { return *m_Vesknet; }

private:
    Game::Main::EventManager& m_EventManager;
    std::unique_ptr<Vesknet::IVesknetServicesManager> m_Vesknet;
    std::unique_ptr<Orvandel::IOVServicesManager> m_OV;
    std::function<void()> m_CameOnline;
    bool m_WasOnline = false;
};

} // namespace Game::Network
