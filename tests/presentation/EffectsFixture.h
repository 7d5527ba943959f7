/*
 * Gives presentation tests a working PrefabManager fed from a temporary bundle folder. SetUp
 * copies the effects bundle there, zips the templates a derived fixture supplies, then sets the
 * reader and host and steps the world until every group is loaded. A derived test overrides the
 * template functions and finds the instances it caused through Active.
 */
#pragma once

#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderSettings.h"
#include "foundation/assets/IAssetManagerHost.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/TemplateAssetReader.h"
#include "presentation/PresentationFixture.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

#include <filesystem>
#include <fstream>
#include <iterator>

// Answers the asset manager without any user interface: problems are collected by asset name, the
// callback passed with them is not called, and texts come back as their keys.
class QuietAssetHost : public IAssetManagerHost
{
public:
    std::vector<std::string> problems;
    void ShowAssetProblemMessage(const std::string& assetName, std::function<void()>) override
    {
        problems.push_back(assetName);
    }
    std::string GetSkinForLevel(int) override { return "Obstacles"; }
    std::string GetText(std::string_view key) override { return std::string(key); }
    std::string GetTimeWithLetters(int seconds, bool) override { return std::to_string(seconds); }
};

/// The presentation world with the asset manager serving the effects as the build makes them, and a "Test" group
/// of templates that a test writes itself.
class EffectsFixture : public PresentationFixture
{
protected:
    Orv::Test::TempFolder folder;
    QuietAssetHost assetHost;

    /// Templates of the "Test" group, by entry name.
    virtual std::vector<std::pair<std::string, std::string>> TestTemplates() { return {}; }
    /// Templates of the "Visual" group, by entry name.
    virtual std::vector<std::pair<std::string, std::string>> VisualTemplates() { return {}; }

    /// A text file of the content as the build copies it.
    static std::string ContentText(const std::string& name)
    {
        // A file that can't be opened gives an empty string, not an error.
        std::ifstream in(std::filesystem::path(ORV_CONTENT_ROOT) / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void SetUp() override
    {
        PresentationFixture::SetUp();
        host.m_GameSpeed = 1.0f;
        host.ApplySpeed();
        Engine::RenderSettings::Reset();
        Engine::Resources::SetRoot(ORV_CONTENT_ROOT);
        // The bundle root is a single folder, so the copied bundle and the zips written by the
        // test have to lie side by side.
        const std::filesystem::path bundles = folder / "bundles";
        std::filesystem::create_directories(bundles);
        std::filesystem::copy_file(std::filesystem::path(ORV_CONTENT_ROOT) / "bundles" / "effects.sd",
                                   bundles / "effects.sd");
        std::vector<std::string> groups = {"Effects"};
        // The template functions are virtual and are called here, not in a constructor, so the
        // overrides of a derived fixture take effect. A group without templates gets no file and
        // is not preloaded.
        for (auto [group, templates] : {std::pair{"Test", TestTemplates()}, std::pair{"Visual", VisualTemplates()}})
            if (!templates.empty())
            {
                Orv::Test::WriteZip(bundles / Engine::Bundle::FileNameFor(group), templates);
                groups.emplace_back(group);
            }
        Engine::Resources::SetBundleRoot(bundles);
        // The reader and host are in place before the buffer is prepared and loading starts.
        PrefabManager::SetReader(std::make_shared<TemplateAssetReader>(folder / "unpacked"));
        PrefabManager::SetHost(&assetHost);
        PrefabManager::PreparePrefabBuffer(nullptr);
        for (const std::string& group : groups)
        {
            PrefabManager::m_Instance->PreloadGroup(AssetPathInfo(group, ""), false);
            // Loading takes steps of the world to finish. If a group doesn't load, the assertion
            // leaves SetUp at once and the test body is not run.
            ASSERT_TRUE(StepUntil([group] { return PrefabManager::m_Instance->IsGroupLoaded(group); }));
        }
        MakeRig();
    }

    void TearDown() override
    {
        // The base goes first, while the reader and host are still set. The host is a member of
        // this fixture, so the manager's pointer to it has to be cleared before the fixture is
        // destroyed.
        PresentationFixture::TearDown();
        PrefabManager::SetReader(nullptr);
        PrefabManager::SetHost(nullptr);
    }

    /// The first handed-out instance whose name starts with prefix, or null.
    static Engine::Node* Active(std::string_view prefix)
    {
        // A missing buffer counts as one without instances, and inactive children are passed over.
        Engine::Node* buffer = PrefabManager::ActiveBuffer();
        for (int i = 0; buffer && i < buffer->ChildCount(); ++i)
            if (buffer->Child(i)->Name().starts_with(prefix) && buffer->Child(i)->ActiveInHierarchy())
                return buffer->Child(i);
        return nullptr;
    }
};
