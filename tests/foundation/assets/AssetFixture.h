/*
 * Replaces the asset system's reader and host with in-memory doubles, so that tests can drive
 * PrefabManager against small zip bundles in a temporary folder. A test writes a bundle, loads its
 * group through the queue and then asks for instances; the reader turns an entry's text into a
 * template node with the matching component. Reader and host are static state of PrefabManager, so
 * SetUp installs them and TearDown clears them around each test. The manager itself is made on
 * first use through Manager().
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/assets/RoutineHost.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "support/ZipWriter.h"

#include <chrono>
#include <thread>

/// An initializer that counts what the pool tells it.
class CountingInitializer : public PrefabInfoInitializer
{
public:
    int starts = 0;
    int parked = 0;
    float lifeTime = 0.0f;
    void CustomStart() override { ++starts; }
    void PrefabWasReturnedToBuffer() override { ++parked; }
    bool AcceptLifeTime(float seconds) override
    {
        // The value is kept so that a test can compare it with the m_LifeTime of the address it
        // asked for.
        lifeTime = seconds;
        return true;
    }
    const char* TypeName() const override { return "CountingInitializer"; }
};

/// A battle label that keeps the text it was given.
class TextLabel : public PrefabInfoInitializer, public IBattleLabelText
{
public:
    int flag = -1;
    std::string language;
    // Shared by all labels and not reset by the fixture, so a test that changes it must put "EN"
    // back itself.
    static inline std::string s_Language = "EN";
    void ApplyText(int f) override
    {
        flag = f;
        language = s_Language;
    }
    void VisitFields(Engine::FieldVisitor& visitor) override
    {
        visitor.Value("flag", flag);
        visitor.Value("language", language);
    }
    const char* TypeName() const override { return "TextLabel"; }
};

/// Bundle entries and resources name what the template holds: "initializer" for a counting initializer, "label"
/// for a text label, anything else for a bare node. Templates are parked inactive under one node.
class TestReader : public IAssetReader
{
public:
    std::shared_ptr<AssetPrototype> Make(const std::string& name, const std::string& kind)
    {
        // The parent is switched off before it gets a child, so templates are inactive in the
        // hierarchy from the moment they are made.
        if (!m_Templates)
        {
            m_Templates = Engine::Node::Create("Templates");
            m_Templates->SetActive(false);
        }
        Engine::Node* node = Engine::Node::Create(name, m_Templates.Get());
        if (kind == "initializer")
            node->AddComponent<CountingInitializer>();
        else if (kind == "label")
            node->AddComponent<TextLabel>();
        else if (kind == "animated")
        {
            // The animator sits on an inactive child, so a search that stops at the root or skips
            // inactive nodes would miss it.
            Engine::Node* body = Engine::Node::Create("Body", node);
            body->SetActive(false);
            body->AddComponent<Engine::Animator>();
        }
        ++made;
        return std::make_shared<NodePrototype>(node);
    }
    std::shared_ptr<AssetPrototype> ReadFromBundle(const Engine::Bundle& bundle, std::string_view name,
                                                   LoadObjType) override
    {
        const std::string* kind = bundle.Read(std::string(name));
        return kind ? Make(std::string(name), *kind) : nullptr;
    }
    std::vector<std::pair<std::string, std::shared_ptr<AssetPrototype>>> ReadAll(const Engine::Bundle& bundle) override
    {
        std::vector<std::pair<std::string, std::shared_ptr<AssetPrototype>>> all;
        for (const std::string& entry : bundle.Entries())
        {
            // Entries in subfolders may repeat a name: "a/Spark" and "b/Spark" are both "Spark".
            const std::string name = entry.substr(entry.rfind('/') + 1);
            // The entry name comes from the bundle's own list, hence no null test. Repeated names
            // are kept, in entry order, for the caller to sort out.
            all.emplace_back(name, Make(name, *bundle.Read(entry)));
        }
        return all;
    }
    std::shared_ptr<AssetPrototype> ReadResource(std::string_view path, LoadObjType) override
    {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
        // name. ReadAll relies on the same wrap.
        const std::string name(path.substr(path.rfind('/') + 1));
        // A resource has no entry text to name its kind, so the name decides.
        return Make(name, name == "BattleLabel" ? "label" : "initializer");
    }
    int made = 0;

private:
    Engine::Handle<Engine::Node> m_Templates;
};

/// Records the asset-problem messages and the other upward calls.
class TestHost : public IAssetManagerHost
{
public:
    std::vector<std::string> problems;
    // The newest callback only, while the names pile up. A test calls it to play the player's
    // retry.
    std::function<void()> retry;
    void ShowAssetProblemMessage(const std::string& assetName, std::function<void()> retryCallback) override
    {
        problems.push_back(assetName);
        retry = std::move(retryCallback);
    }
    // Levels 5 and 3 share a skin and level 2 changes it. Level 0 counts as even, so it gives
    // "Ice".
    std::string GetSkinForLevel(int level) override { return level % 2 == 1 ? "Lava" : "Ice"; }
    // The brackets show in a result that its word came through the host.
    std::string GetText(std::string_view key) override { return "[" + std::string(key) + "]"; }
    std::string GetTimeWithLetters(int seconds, bool) override { return std::to_string(seconds) + "s"; }
    // Null until a test sets it, so a request made before the icon exists can be tried too.
    std::shared_ptr<Engine::Material> iconScroll;
    std::shared_ptr<Engine::Material> GetIconMaterial(std::string_view name) override
    {
        return name == "Scroll" ? iconScroll : nullptr;
    }
};

class AssetFixture : public WorldFixture
{
protected:
    Orv::Test::TempFolder folder;
    std::shared_ptr<TestReader> reader = std::make_shared<TestReader>();
    TestHost host;

    void SetUp() override
    {
        WorldFixture::SetUp();
        Engine::Resources::SetBundleRoot(folder.Path());
        PrefabManager::SetReader(reader);
        PrefabManager::SetHost(&host);
        RoutineHost::Set(nullptr);
    }
    void TearDown() override
    {
        WorldFixture::TearDown(); // destroys the manager with its scene
        // Cleared after the manager is gone, so it keeps both for its whole life. The host pointer
        // is raw and points into this fixture, so it would dangle if it stayed set.
        PrefabManager::SetReader(nullptr);
        PrefabManager::SetHost(nullptr);
    }
    // A manager made here has its buffer ready only in its first frame, so tests that watch the
    // queue call Step() right after it.
    PrefabManager& Manager()
    {
        if (!PrefabManager::m_Instance)
            PrefabManager::PreparePrefabBuffer(nullptr);
        return *PrefabManager::m_Instance.Get();
    }
    void WriteBundle(const std::string& group, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        // The name follows the engine's own rule, so a load finds the file: group "Visual" becomes
        // visual.sd.
        Orv::Test::WriteZip(folder / Engine::Bundle::FileNameFor(group), entries);
    }
    /// Loads a group through the queue and waits for it.
    void LoadGroup(const std::string& group, bool preloadAll = false)
    {
        Manager().PreloadGroup(AssetPathInfo(group, ""), preloadAll);
        // Waits for an idle queue as well, so the next request starts from nothing. A failed
        // ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(StepUntil([&] { return Manager().IsGroupLoaded(group) && !PrefabManager::IsLoadingAnything(); }));
    }
};
