#pragma once

#include "ui/framework/PrefabObjectUI.h"
#include "ui/framework/ScreenWindows.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine
{
class Node;
class RectTransform;
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

/// The fly-in of a collected reward: up to six icons burst from where the reward was shown and home in on the
/// resource's counter, one every 0.2 s, with "+amount" beside the counter and a spark as each lands. The effect
/// sits on the counter, so the icons fly toward its origin; it goes back to its pool when the last has landed.
class GUIFlyingResources final : public PrefabObjectUI, public IFlyingResources
{
public:
    static constexpr int MaxCount = 6;

    enum class ChildStatus
    {
        Waiting,
        Flying,
        Arrived,
        Hidden,
    };

    struct Child
    {
        Engine::Handle<Engine::Node> m_Object;
        Engine::Handle<Engine::RectTransform> m_Transform;
        Engine::Handle<Engine::UiImage> m_Image;
        glm::vec2 m_InitialVelocity{0.0f};
        /// 1 down to 0 over the burst.
        float m_SpeedDeceleration = 0.0f;
        /// The homing step, growing every frame.
        float m_DirectionalSpeed = 0.0f;
        ChildStatus m_Status = ChildStatus::Hidden;
    };

    glm::vec4 m_MagicColor{0.62f, 0.45f, 1.0f, 1.0f};
    glm::vec4 m_GemsColor{0.3f, 0.85f, 1.0f, 1.0f};
    float m_Delay = 0.2f;
    float m_InitialSpeed = 100.0f;
    float m_InitialPos = 30.0f;
    float m_DecelerationTime = 0.5f;
    float m_DirectionalSpeed = 50.0f;

    /// anchor: where the reward was, relative to the counter the effect sits on.
    void Launch(glm::vec2 anchor, ResourceType type, int count) override;
    /// One step of the flight; the frame's update calls it with the frame time.
    void Advance(float deltaTime);

    int Count() const { return m_Count; }
    bool IsAnimating() const { return m_Animating; }
    const Child& GetChild(int index) const { return m_Objects[static_cast<std::size_t>(index)]; }
    Engine::Text* AmountText() const { return m_Text.Get(); }
    Engine::UiImage* Spark() const { return m_SparkImage.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIFlyingResources"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowSpark(bool show);

    Engine::Handle<Engine::Node> m_FirstIcon;
    Engine::Handle<Engine::Node> m_SparkObject;
    Engine::Handle<Engine::Node> m_TextObject;
    Engine::Handle<Engine::Text> m_Text;
    Engine::Handle<Engine::RectTransform> m_ResourcesParent;
    Engine::Handle<Engine::UiImage> m_SparkImage;
    Engine::Handle<Engine::RectTransform> m_TextTrm;

    int m_Count = 0;
    std::array<Child, MaxCount> m_Objects{};
    bool m_Animating = false;
    float m_AnimationTime = 0.0f;
    bool m_ChildrenMade = false;
};

} // namespace RUI
