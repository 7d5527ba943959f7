#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "support/UiFixture.h"
#include "ui/framework/ComplexButton_New.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/UiSound.h"

#include <string>

/// The screen of UiFixture, with helpers that build the game's controls as their templates do (an image face that
/// takes the pointer, the face's own rectangle animated) and count the shared click.
class ControlsFixture : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RUI::UiSound::SetClickPlayer([this] { ++m_ClickSounds; });
    }
    void TearDown() override
    {
        RUI::UiSound::SetClickPlayer(nullptr);
        UiFixture::TearDown();
    }

    /// An inactive image node: components added to it wake when it is activated, after their fields are set.
    Engine::Node* MakeFace(const std::string& name, Engine::Node* parent, glm::vec2 position, glm::vec2 size)
    {
        Engine::Node* node = MakeImage(name, parent, position, size);
        node->SetActive(false);
        return node;
    }

    ComplexButton_New* MakeButton(Engine::Node* face, float scale = 1.0f)
    {
        face->GetTransform().SetLocalScale(glm::vec3(scale));
        auto* button = face->AddComponent<ComplexButton_New>();
        button->SetTransition(Engine::SelectableTransition::None);
        button->m_RTrsToAnimate = face->GetComponent<Engine::RectTransform>();
        button->m_Raycasts.emplace_back(face->GetComponent<Engine::UiImage>());
        return button;
    }

    static float ScaleOf(const Engine::Component* component) { return component->GetTransform().LocalScale().x; }

    int m_ClickSounds = 0;
};
