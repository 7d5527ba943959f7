/*
 * Keeps one program-wide, ordered list of drawing callbacks, either overlays or passes tied to a
 * camera. Both registration functions go through Add, which returns the id that Remove takes, and
 * both drawing functions go through Run, which picks the matching entries and calls them in order.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"

#include <algorithm>
#include <vector>

namespace Engine
{

namespace
{

struct PassEntry
{
    int id = 0;
    int order = 0;
    bool overlay = true;
    Handle<Camera> camera;
    RenderPasses::Pass pass;
};

struct PassList
{
    std::vector<PassEntry> entries; ///< kept sorted by order, then by id
    int nextId = 1;
};

PassList& Passes()
{
    static PassList list;
    return list;
}

int Add(PassEntry entry)
{
    PassList& list = Passes();
    entry.id = list.nextId++;
    // Inserting after entries of equal order keeps those in the sequence they were added: a new
    // order 5 lands behind an existing 5 and before a 6.
    auto at = std::upper_bound(list.entries.begin(), list.entries.end(), entry.order,
                               [](int order, const PassEntry& e) { return order < e.order; });
    const int id = entry.id;
    list.entries.insert(at, std::move(entry));
    return id;
}

void Run(bool overlay, const Camera* camera, Renderer2D& renderer)
{
    // A pass may add or remove passes: walk a copy of this moment's list.
    std::vector<PassEntry> snapshot;
    for (const PassEntry& e : Passes().entries)
        if (e.overlay == overlay && (overlay || e.camera.Get() == camera))
            snapshot.push_back(e);
    for (const PassEntry& e : snapshot)
    {
        // Caught per pass, so one that throws a standard exception does not stop those after it.
        try
        {
            e.pass(renderer);
        }
        catch (const std::exception& error)
        {
            Log::Error("A drawing pass failed: {}", error.what());
        }
    }
}

} // namespace

int RenderPasses::AddOverlay(int order, Pass pass)
{
    return Add({0, order, true, nullptr, std::move(pass)});
}

int RenderPasses::AddCameraPass(Camera* camera, int order, Pass pass)
{
    return Add({0, order, false, Handle<Camera>(camera), std::move(pass)});
}

// An unknown id does nothing. A pass removed while Run is walking its copy is still called that
// time.
void RenderPasses::Remove(int id)
{
    auto& entries = Passes().entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const PassEntry& e) { return e.id == id; }),
                  entries.end());
}

void RenderPasses::DrawOverlays(Renderer2D& renderer)
{
    Run(true, nullptr, renderer);
}

void RenderPasses::DrawCameraPasses(const Camera& camera, Renderer2D& renderer)
{
    Run(false, &camera, renderer);
}

} // namespace Engine
