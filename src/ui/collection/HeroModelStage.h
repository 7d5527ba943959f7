#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

#include <memory>

namespace Engine
{
class Camera;
class RawImage;
class RenderTexture;
class Transform;
} // namespace Engine

namespace RUI
{

/// The hero bar's own small stage: the chosen monster's model stands far below the world on a turntable, filmed by
/// a camera of its own into the picture on this node (a RawImage), so that it shows inside the panel above the
/// page's opaque background. The camera films only while the bar and its page are on screen, and only frames in
/// which the picture is drawn: a fight hides the main window, not the page.
class HeroModelStage final : public Engine::Component
{
public:
    /// The render layer the stage's camera sees; the hero bar moves its model there.
    static constexpr int MODEL_LAYER = 9;
    /// Pixels of the square picture.
    int m_TextureSize = 256;

    /// Where the model stands; null before the node wakes.
    Engine::Node* Anchor() const { return m_Anchor.Get(); }
    /// The turntable that a drag over the picture turns.
    Engine::Transform* Mover() const;
    Engine::Camera* StageCamera() const { return m_Camera.Get(); }
    /// Films and shows the picture, or neither.
    void SetFilming(bool on);
    bool IsFilming() const { return m_Filming; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "HeroModelStage"; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The picture is enabled and no canvas above it is switched off.
    bool IsDrawn() const;

    Engine::Handle<Engine::Node> m_Stage;
    Engine::Handle<Engine::Node> m_Mover;
    Engine::Handle<Engine::Node> m_Anchor;
    Engine::Handle<Engine::Camera> m_Camera;
    std::shared_ptr<Engine::RenderTexture> m_Target;
    bool m_Filming = false;
};

} // namespace RUI
