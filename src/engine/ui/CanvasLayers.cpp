/*
 * Flattens the canvas trees into sorted layers of graphics, each item carrying the clip, alpha and
 * raycast flag gathered on the way down. Build starts a layer for each active root, and Walk goes
 * depth first, passing State by value so that a node's changes reach its children but not its
 * siblings. Nested canvases that override sorting wait in m_Pending for a layer of their own. The
 * next Build reuses the layers, so a result holds only until then.
 */
#include "engine/ui/CanvasLayers.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace Engine
{

bool CanvasLayer::InsideClip(int clip, const glm::vec2& screenPoint) const
{
    // A point must lie in every mask along the parent chain; -1 ends the chain, so an unclipped
    // item accepts any point.
    for (int c = clip; c >= 0; c = clips[static_cast<std::size_t>(c)].parent)
        if (!clips[static_cast<std::size_t>(c)].mask->ContainsScreenPoint(screenPoint, camera))
            return false;
    return true;
}

const std::vector<CanvasLayer>& CanvasLayers::Build()
{
    m_Count = 0;
    for (Canvas* canvas : Canvas::All())
        if (canvas->IsRootCanvas() && canvas->IsActiveAndEnabled())
            BuildLayer(*canvas, State{});
    // Nested canvases with their own sort order were met on the way; they inherit the groups above them.
    for (std::size_t i = 0; i < m_Pending.size(); ++i)
    {
        // Copied, and looped by index, because BuildLayer may append further canvases to m_Pending
        // and move its entries.
        const Pending pending = m_Pending[i];
        BuildLayer(*pending.canvas, pending.state);
    }
    m_Pending.clear();
    m_Layers.resize(m_Count);
    // Screen layers first, then by sort order, keeping the order met among equals. An insertion sort: there are
    // few layers, and std::stable_sort would take a buffer every frame.
    const auto before = [](const CanvasLayer& a, const CanvasLayer& b)
    {
        if (a.worldSpace != b.worldSpace)
            return !a.worldSpace;
        return a.sortOrder < b.sortOrder;
    };
    // Sort orders 0, 5, 0 become 0, 0, 5: the last moves past 5 and stops at its equal.
    for (std::size_t i = 1; i < m_Layers.size(); ++i)
        for (std::size_t j = i; j > 0 && before(m_Layers[j], m_Layers[j - 1]); --j)
            std::swap(m_Layers[j], m_Layers[j - 1]);
    return m_Layers;
}

void CanvasLayers::BuildLayer(Canvas& canvas, State state)
{
    if (m_Count == m_Layers.size())
        m_Layers.emplace_back();
    // This reference stays valid through Walk, which queues nested layers instead of growing
    // m_Layers.
    CanvasLayer& layer = m_Layers[m_Count++];
    layer.canvas = &canvas;
    layer.worldSpace = canvas.RenderMode() == CanvasRenderMode::WorldSpace;
    layer.camera = canvas.RootCanvas()->WorldCamera();
    layer.sortOrder = canvas.SortOrder();
    layer.items.clear();
    layer.clips.clear();
    // Clip indices belong to one layer's list, so an inherited one would be meaningless here;
    // alpha and flags do carry over.
    state.clip = -1;
    Walk(canvas.GetNode(), layer, state, true);
}

void CanvasLayers::Walk(const Node& node, CanvasLayer& layer, State state, bool layerRoot)
{
    if (!node.ActiveInHierarchy())
        return;
    if (!layerRoot)
        if (Canvas* nested = node.GetComponent<Canvas>())
        {
            if (!nested->Enabled())
                return;
            if (nested->OverrideSorting())
            {
                m_Pending.push_back({nested, state});
                return;
            }
        }
    const auto& components = node.Components();
    // State is settled before any graphic is added, so a group applies to graphics on its own node
    // whatever the component order.
    for (const auto& component : components)
    {
        Component* c = component.get();
        if (!c->IsAlive())
            continue;
        if (dynamic_cast<GraphicRaycaster*>(c))
            state.raycast = c->Enabled();
        else if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->Enabled())
        {
            // Drops what was inherited before applying its own: 0.5 from above and 0.8 here give
            // 0.8, not 0.4.
            if (group->IgnoreParentGroups())
                state.alpha = 1.0f, state.blocks = true;
            state.alpha *= group->Alpha();
            state.blocks = state.blocks && group->BlocksRaycasts();
        }
    }
    for (const auto& component : components)
        if (auto* graphic = dynamic_cast<Graphic*>(component.get());
            graphic && graphic->IsAlive() && graphic->Enabled())
            layer.items.push_back({graphic, state.clip, state.alpha, state.raycast && state.blocks});
    // The clip is added after this node's graphics, so it limits the children only.
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled())
        if (auto* rect = node.GetComponent<RectTransform>())
        {
            layer.clips.push_back({rect, state.clip});
            state.clip = static_cast<int>(layer.clips.size()) - 1;
        }
    for (int i = 0; i < node.ChildCount(); ++i)
        Walk(*node.Child(i), layer, state, false);
}

} // namespace Engine
