#pragma once

#include "engine/core/Node.h"
#include "engine/io/Resources.h"
#include "engine/system/Preferences.h"
#include "social/web/DeviceSources.h"
#include "social/web/RequestsManager.h"
#include "social/web/VeskNet.h"
#include "support/FakeWebView.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

#include <fstream>
#include <string>
#include <vector>

/// A device with a fixed id and an acceleration the test sets.
class TestDevice final : public VeskNet::IDeviceSources
{
public:
    Acceleration m_Acceleration;
    std::string m_Id = "dev-7";
    Acceleration GetAcceleration() const override { return m_Acceleration; }
    std::string GetDeviceUniqueIdentifier() override { return m_Id; }
};

/// A world with the web client made on a fake web view, built-in resources from a folder of the test, an empty
/// preference store and a recorder for the addresses handed to the system.
class WebClientFixture : public WorldFixture
{
protected:
    static constexpr const char* BASE = "https://app.test";

    void SetUp() override
    {
        WorldFixture::SetUp();
        VeskNet::VeskNetBase::ResetShared();
        Engine::Preferences::Main().DeleteAll();
        m_PreviousRoot = Engine::Resources::Root();
        WriteResource(VeskNet::VeskNetBase::CONFIG_RESOURCE, R"({"public_key": "", "open_fade": false})");
        WriteResource(VeskNet::VeskNetBase::ERROR_PAGE_RESOURCE, "<a>{{vn_retry}}</a>");
        Engine::Resources::SetRoot(m_Folder.Path());
        VeskNet::IDeviceSources::SetCurrent(m_Device);
        VeskNet::VeskNetBase::SetSettings({BASE, "game-1"});
        VeskNet::VeskNetBase::SetClientFactory([this] { return MakeClient(); });
        VeskNet::VeskNetBase::SetUrlOpener([this](const std::string& url) { m_Opened.push_back(url); });
    }

    void TearDown() override
    {
        VeskNet::VeskNetBase::ResetShared();
        VeskNet::IDeviceSources::SetCurrent(nullptr);
        Engine::Preferences::Main().DeleteAll();
        Engine::Resources::SetRoot(m_PreviousRoot);
        WorldFixture::TearDown();
    }

    void WriteResource(const std::string& name, const std::string& text)
    {
        const auto path = m_Folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    Engine::Node* MakeClient()
    {
        Engine::Node* node = Engine::Node::Create("VeskNet");
        m_View = node->AddComponent<FakeWebView>();
        m_View->m_Insets = m_Insets;
        node->AddComponent<VeskNet::VeskNet>();
        ++m_Made;
        return node;
    }

    /// The client, made as the hub makes it at start-up.
    VeskNet::VeskNetBase& Client()
    {
        if (!VeskNet::VeskNetBase::Instance())
            VeskNet::VeskNetBase::InitializeVeskNet();
        return *VeskNet::VeskNetBase::Instance();
    }
    FakeWebView& View() { return *m_View; }

    /// Enough frames for one queue check (every 0.3 s).
    void Check() { Step(10); }
    /// Enough frames for the head to be sent again (more than 1 s after the last send).
    void Resend() { Step(40); }

    /// The queue's commands as their script codes.
    std::vector<std::string> QueuedCodes()
    {
        std::vector<std::string> codes;
        for (const auto& command : Client().Queue())
            codes.push_back(command->m_Code);
        return codes;
    }
    std::vector<int> QueuedIds()
    {
        std::vector<int> ids;
        for (const auto& command : Client().Queue())
            ids.push_back(static_cast<int>(command->m_Command));
        return ids;
    }
    /// Answers "0" to every command until the queue is empty.
    void Drain()
    {
        for (int i = 0; i < 50 && !Client().Queue().empty(); ++i)
        {
            Resend();
            View().Answer("0");
        }
    }

    Orv::Test::TempFolder m_Folder;
    std::filesystem::path m_PreviousRoot;
    std::shared_ptr<TestDevice> m_Device = std::make_shared<TestDevice>();
    FakeWebView* m_View = nullptr;
    std::string m_Insets; ///< none: the client queues no safe-area command when it wakes
    int m_Made = 0;
    std::vector<std::string> m_Opened;
};
