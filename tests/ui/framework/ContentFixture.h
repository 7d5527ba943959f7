/*
 * Puts real game content under the controls' test screen and takes it away again afterwards. SetUp
 * points the resource root at the content, registers the atlases, and only then builds the scene
 * loader, which takes that root and finds sprites by name in the registry. Much of this is static
 * state shared by the whole test program, so TearDown has to undo it. Derived fixtures call this
 * SetUp first and this TearDown last.
 */
#pragma once

#include "engine/io/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/SpriteAtlas.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/assets/TemplateAssetReader.h"
#include "support/TempFolder.h"
#include "ui/framework/ControlsFixture.h"

#include <filesystem>
#include <memory>
#include <string>

/// The controls' screen with the game's real content: the built atlases and theme, the templates read as the game
/// reads them, and the widget pools of the asset manager.
class ContentFixture : public ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        // Saved before the first assert below, because TearDown also runs after a failed SetUp and
        // puts this value back.
        m_PreviousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(ORV_CONTENT_ROOT);
        for (const char* atlas : {"ui", "icons", "monsters", "images"})
        {
            std::string why;
            auto loaded = Engine::SpriteAtlas::LoadFiles(std::string(ORV_CONTENT_ROOT) + "/atlases", atlas, why);
            ASSERT_TRUE(loaded) << why;
            Engine::SpriteRegistry::Add(std::move(loaded));
        }
        Engine::SceneLoader::SetSpriteLookup([](const std::string& name)
                                             { return Engine::SpriteRegistry::Find(name); });
        m_Loader = std::make_unique<Engine::SceneLoader>(Engine::Resources::Root());
        m_Loader->LoadTheme("ui/theme.xml");
        PrefabManager::SetReader(std::make_shared<TemplateAssetReader>(m_Cache.Path()));
        RoutineHost::Set(nullptr);
        PrefabManager::PreparePrefabBuffer(nullptr);
    }
    void TearDown() override
    {
        // The base tears its screen down before the registry is cleared, so the sprites are still
        // registered while the controls go away.
        m_Loader.reset();
        ControlsFixture::TearDown();
        PrefabManager::SetReader(nullptr);
        Engine::SpriteRegistry::Clear();
        Engine::Resources::SetRoot(m_PreviousRoot);
    }

    /// A template of content/ under the canvas, at a canvas position.
    Engine::Node* Place(const std::string& file, glm::vec2 position, Engine::Node* parent = nullptr)
    {
        // With a parent given, the position is anchored within that parent and not within the
        // canvas. The template's root needs a RectTransform.
        Engine::Node* node = m_Loader->Instantiate(file, parent ? parent : m_Canvas);
        node->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(position);
        return node;
    }

    std::unique_ptr<Engine::SceneLoader> m_Loader;
    Orv::Test::TempFolder m_Cache;
    std::filesystem::path m_PreviousRoot;
};
