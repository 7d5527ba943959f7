#pragma once

#include "battle/gestures/GameGestures.h"
#include "battle/gestures/GestureCamera.h"
#include "battle/gestures/GestureRecognizer.h"
#include "battle/gestures/InputController.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/TemplateAssetReader.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "support/ZipWriter.h"

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

/// The super attacks of a battle as the gestures see them: which fighter holds which gesture, and who was released.
/// Listens as the battle does, answering true for every finished touch.
class FakeBattle
{
public:
    std::map<GameGestureType, int> holders;
    std::vector<int> released;
    std::vector<GameGestureType> touches;

    FakeBattle()
    {
        InputController::AddGestureListener(this,
                                            [this](GestureTouch& touch)
                                            {
                                                touches.push_back(touch.type);
                                                if (auto it = holders.find(touch.type); it != holders.end())
                                                    released.push_back(it->second);
                                                return true;
                                            });
    }
    ~FakeBattle() { InputController::RemoveGestureListener(this); }
};

/// A scene for drawing on top of any world fixture: a camera, the input controller switched on and the real trail
/// template served from a "Visual" bundle. Strokes go in as engine pointer events, one small step a frame.
template <class Base>
class GestureScene : public Base
{
protected:
    using Base::Step;

    Orv::Test::TempFolder folder;
    Engine::Camera* camera = nullptr;
    InputController* input = nullptr;

    void SetUp() override
    {
        Base::SetUp();
        GameGestures::Shutdown();
        Engine::Resources::SetBundleRoot(folder.Path());
        PrefabManager::SetReader(std::make_shared<TemplateAssetReader>(folder / "unpacked"));
        Orv::Test::WriteZip(folder / Engine::Bundle::FileNameFor("Visual"),
                            {{"NewGesture.xml", ReadContent("visual/NewGesture.xml")}});
        PrefabManager::PreparePrefabBuffer(nullptr);
        PrefabManager::m_Instance->PreloadGroup(AssetPathInfo("Visual", ""), false);
        for (int i = 0;
             i < 300 && !(PrefabManager::m_Instance->IsGroupLoaded("Visual") && !PrefabManager::IsLoadingAnything());
             ++i)
        {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(PrefabManager::m_Instance->IsGroupLoaded("Visual"));

        Engine::Node* eye = Engine::Node::Create("BattleCamera");
        eye->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<Engine::Camera>();
        GestureCamera::Set(camera);
        input = Engine::Node::Create("Input")->AddComponent<InputController>();
        input->SetGesturesActive(true);
    }
    void TearDown() override
    {
        Base::TearDown();
        GameGestures::Shutdown();
        PrefabManager::SetReader(nullptr);
    }

    static std::string ReadContent(const std::string& name)
    {
        std::ifstream file(std::string(ORV_CONTENT_DIR) + "/" + name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    /// A stroke through the corners, about `steps` pixels a point, with the mouse: one point a frame.
    void DrawWithMouse(const std::vector<glm::vec2>& corners, float steps = 8.0f)
    {
        Engine::Input::FeedMouseMove(corners.front());
        Engine::Input::FeedMouseButton(0, true);
        Step();
        for (const glm::vec2& p : Points(corners, steps))
        {
            Engine::Input::FeedMouseMove(p);
            Step();
        }
        Engine::Input::FeedMouseButton(0, false);
        Step();
    }
    /// The same with one finger; lift false leaves it resting at the end.
    void DrawWithFinger(int finger, const std::vector<glm::vec2>& corners, bool lift = true, float steps = 8.0f)
    {
        Engine::Input::FeedTouch(finger, Engine::TouchPhase::Began, corners.front());
        Step();
        for (const glm::vec2& p : Points(corners, steps))
        {
            Engine::Input::FeedTouch(finger, Engine::TouchPhase::Moved, p);
            Step();
        }
        if (lift)
            Lift(finger, corners.back());
    }
    void Lift(int finger, glm::vec2 at)
    {
        Engine::Input::FeedTouch(finger, Engine::TouchPhase::Ended, at);
        Step();
    }
    void Press(int finger, glm::vec2 at)
    {
        Engine::Input::FeedTouch(finger, Engine::TouchPhase::Began, at);
        Step();
    }

    static std::vector<glm::vec2> Points(const std::vector<glm::vec2>& corners, float steps)
    {
        std::vector<glm::vec2> points;
        for (std::size_t i = 1; i < corners.size(); ++i)
        {
            const glm::vec2 from = corners[i - 1];
            const glm::vec2 to = corners[i];
            const int count = std::max(1, static_cast<int>(glm::length(to - from) / steps));
            for (int k = 1; k <= count; ++k)
                points.push_back(from + (to - from) * (static_cast<float>(k) / static_cast<float>(count)));
        }
        return points;
    }

    /// The trails now shown: handed out and drawing a line.
    static std::vector<Engine::LineRenderer*> VisibleTrails()
    {
        std::vector<Engine::LineRenderer*> lines;
        Engine::Camera* eye = GestureCamera::Get();
        if (!eye)
            return lines;
        for (Engine::LineRenderer* line : eye->GetNode().GetComponentsInChildren<Engine::LineRenderer>())
            if (line->Points().size() >= 2)
                lines.push_back(line);
        return lines;
    }
};

using GestureFixture = GestureScene<WorldFixture>;
