#pragma once

#include "DevServer.h"
#include "engine/core/Component.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Preferences.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "services/ServiceResponse.h"
#include "services/ServicesManager.h"
#include "services/ServicesSettings.h"
#include "services/orvandel/IOVServicesManager.h"
#include "services/vesknet/IVesknetServicesManager.h"
#include "support/WorldFixture.h"

#include <chrono>
#include <memory>
#include <thread>

/// The component the clients run their sends on.
class SendHost : public Engine::Component
{
public:
    const char* TypeName() const override { return "SendHost"; }
};

/// A world on the virtual clock, the development server on 127.0.0.1, preferences of their own, a bus and the
/// services holder pointed at the server and switched online. The stored token follows every game "auth", as the
/// hub keeps it.
class ServicesFixture : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Engine::HttpClient::Main().AttachTo(GetWorld());
        Game::Utils::PlayerPrefsHelper::Init(m_Store, nullptr);
        m_Server = std::make_unique<DevServer::Server>(
            DevServer::Server::Options{"127.0.0.1", 0, Game::Network::ServicesSettings::DEFAULT_SUM_CHECK, {}});
        m_Server->Start();
        PointAt(m_Server->Root());
        m_Host = Engine::Node::Create("Services")->AddComponent<SendHost>();
        m_Services = std::make_unique<Game::Network::ServicesManager>(*m_Host, m_Bus);
        Game::Network::ServicesManager::SetOnLine(true);
        m_Bus.AddAuthListener(this, [](const auto& auth) { Game::Utils::PlayerPrefsHelper::SetToken(auth->Token); });
    }
    void TearDown() override
    {
        Engine::HttpClient::Main().AbortAll();
        WorldFixture::TearDown();
        m_Services.reset();
        m_Server.reset();
        Game::Network::ServicesManager::SetOnLine(false);
        Game::Network::ServicesSettings::Set({});
        Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
    }

    static void PointAt(const std::string& root)
    {
        Game::Network::ServicesSettings settings;
        settings.m_GameApi = root + "/game/api";
        settings.m_GameAuth = root + "/game/auth";
        settings.m_SocialApi = root + "/social/api";
        settings.m_SocialAuth = root + "/social/auth";
        Game::Network::ServicesSettings::Set(settings);
    }

    /// Steps the virtual clock until pred holds, letting real time pass while a request is out; false after
    /// maxFrames (a minute of game time by default).
    template <class Pred>
    bool Run(Pred pred, int maxFrames = 1800)
    {
        for (int i = 0; i < maxFrames && !pred(); ++i)
        {
            if (Engine::HttpClient::Main().ActiveCount() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        return pred();
    }
    /// Runs a while longer, to show that nothing more happens.
    void Settle(int frames = 300)
    {
        Run([] { return false; }, frames);
    }

    DevServer::DevBackEnd& BackEnd() { return m_Server->BackEnd(); }
    Game::Network::Orvandel::IOVServicesManager& OV() { return m_Services->GetOV(); }
    Game::Network::Vesknet::IVesknetServicesManager& Social() { return m_Services->GetVesknet(); }
    /// Registers a game account and stores its login and key, as the hub would; no token yet.
    std::string Register()
    {
        std::string login;
        m_Bus.AddRegisteredListener(this,
                                    [&login](const auto& reply)
                                    {
                                        login = reply->Id;
                                        Game::Utils::PlayerPrefsHelper::SetLogin(reply->Id);
                                        Game::Utils::PlayerPrefsHelper::SetKey(reply->Key);
                                    });
        OV().Registration();
        Run([&login] { return !login.empty(); });
        m_Bus.RemoveRegisteredListener(this);
        return login;
    }

    Engine::Preferences m_Store;
    Game::Main::EventManager m_Bus;
    std::unique_ptr<DevServer::Server> m_Server;
    SendHost* m_Host = nullptr;
    std::unique_ptr<Game::Network::ServicesManager> m_Services;
};
