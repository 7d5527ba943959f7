#pragma once

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "support/WorldFixture.h"

#include <string>

/// A world with a 1500 x 900 screen, a screen-space canvas over it (one unit per pixel, with a raycaster) and an
/// event system, plus helpers to build rectangles and to press, move and release the mouse or fingers.
class UiFixture : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        m_Canvas = MakeCanvas("Canvas", 0);
        Engine::Node* events = Engine::Node::Create("EventSystem");
        m_Events = events->AddComponent<Engine::EventSystem>();
    }

    Engine::Node* MakeCanvas(const std::string& name, int sortOrder)
    {
        Engine::Node* node = Engine::Node::Create(name);
        node->AddComponent<Engine::RectTransform>();
        node->AddComponent<Engine::Canvas>()->SetSortOrder(sortOrder);
        node->AddComponent<Engine::GraphicRaycaster>();
        return node;
    }

    /// A rectangle with point anchors at the parent's centre, its pivot in the middle.
    static Engine::Node* MakeRect(const std::string& name, Engine::Node* parent, glm::vec2 position, glm::vec2 size)
    {
        Engine::Node* node = Engine::Node::Create(name, parent);
        auto* rect = node->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return node;
    }
    /// The same with an image on it (a raycast target).
    static Engine::Node* MakeImage(const std::string& name, Engine::Node* parent, glm::vec2 position, glm::vec2 size)
    {
        Engine::Node* node = MakeRect(name, parent, position, size);
        node->AddComponent<Engine::UiImage>();
        return node;
    }
    /// Screen point of a canvas position (the canvas centre is the screen centre).
    static glm::vec2 At(glm::vec2 canvasPosition) { return canvasPosition + glm::vec2(750.0f, 450.0f); }

    void MouseTo(glm::vec2 canvasPosition)
    {
        Engine::Input::FeedMouseMove(At(canvasPosition));
        Step();
    }
    void MouseDown(int button = 0)
    {
        Engine::Input::FeedMouseButton(button, true);
        Step();
    }
    void MouseUp(int button = 0)
    {
        Engine::Input::FeedMouseButton(button, false);
        Step();
    }
    void Click(glm::vec2 canvasPosition)
    {
        MouseTo(canvasPosition);
        MouseDown();
        MouseUp();
    }
    /// Moves a pressed mouse in steps of a few pixels, one frame each, as a hand does.
    void MouseDragTo(glm::vec2 from, glm::vec2 to, int steps = 8)
    {
        for (int i = 1; i <= steps; ++i)
            MouseTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    void Finger(int id, Engine::TouchPhase phase, glm::vec2 canvasPosition)
    {
        Engine::Input::FeedTouch(id, phase, At(canvasPosition));
    }

    Engine::Node* m_Canvas = nullptr;
    Engine::EventSystem* m_Events = nullptr;
};
