#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace Engine
{

class Camera;
class Canvas;
class Graphic;
class Node;
class RectTransform;

/// One graphic as its layer draws and hits it, with what the canvas groups and masks above it say.
struct CanvasItem
{
    Graphic* graphic = nullptr;
    int clip = -1;         ///< index into CanvasLayer::clips, -1 for none
    float alpha = 1.0f;    ///< product of the canvas groups above
    bool hittable = false; ///< a raycaster covers it and no group above lets raycasts pass
};

/// A rectangle mask in force, and the one around it.
struct CanvasClip
{
    RectTransform* mask = nullptr;
    int parent = -1;
};

/// What one canvas draws in its own sort slot: a root canvas or a nested one with its own sort order, with its
/// graphics in hierarchy order (the last is drawn on top).
struct CanvasLayer
{
    Canvas* canvas = nullptr;
    const Camera* camera = nullptr; ///< null for screen space
    bool worldSpace = false;
    int sortOrder = 0;
    std::vector<CanvasItem> items;
    std::vector<CanvasClip> clips;

    /// Whether a screen point lies inside every mask around clip.
    bool InsideClip(int clip, const glm::vec2& screenPoint) const;
};

/// Walks the enabled canvases into layers: screen space first, lowest sort order first (ties keep the order the
/// canvases woke in), then world space. The layers' storage is reused from call to call.
class CanvasLayers
{
public:
    const std::vector<CanvasLayer>& Build();
    const std::vector<CanvasLayer>& Layers() const { return m_Layers; }

private:
    struct State
    {
        float alpha = 1.0f;
        bool blocks = true;
        bool raycast = false;
        int clip = -1;
    };
    struct Pending
    {
        Canvas* canvas;
        State state;
    };
    void BuildLayer(Canvas& canvas, State state);
    void Walk(const Node& node, CanvasLayer& layer, State state, bool layerRoot);

    std::vector<CanvasLayer> m_Layers;
    std::vector<Pending> m_Pending;
    std::size_t m_Count = 0;
};

} // namespace Engine
