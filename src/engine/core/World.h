#pragma once

#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Node;

/// The phases of one frame, in order. Engine systems (input, animators, UI layout, drawing) hook into them.
enum class FramePhase
{
    Input,
    Start,    ///< pending Start hooks
    Update,   ///< component updates, lowest UpdateOrder first
    Routines, ///< routine waits other than end of frame
    Animate,  ///< animators and their events
    LateUpdate,
    Layout, ///< UI rectangles and layout groups settle
    Draw,
    EndOfFrame, ///< end-of-frame routine waits
    Destroy,    ///< destruction and release of memory
    Count,
};

/// A loaded scene: a named set of root nodes. Scenes load additively.
class Scene final
{
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& Name() const { return m_Name; }
    std::vector<Node*> Roots() const;
    Node* FindRoot(std::string_view name) const;

private:
    friend class Node;
    friend class World;
    friend class Lifecycle;
    std::string m_Name;
    std::vector<std::unique_ptr<Node>> m_Roots;
};

/// Owns the scenes and runs the frame loop.
class World
{
public:
    static World& Get();
    /// Destroys every scene and system and starts afresh (tests, and between runs of the playtest driver).
    static void Reset();

    Scene& CreateScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene);
    void UnloadScene(Scene& scene);
    std::vector<Scene*> Scenes() const;

    /// One frame: every phase in order.
    void Step();
    FramePhase CurrentPhase() const { return m_Phase; }

    /// Runs fn in every frame's phase, lower order first. Returns an id for RemoveSystem.
    int AddSystem(FramePhase phase, std::function<void()> fn, int order = 0);
    void RemoveSystem(int id);

    /// Pause and resume come from the window (minimise, restore), which stops stepping meanwhile; quit takes
    /// effect at the end of the frame (at the end of the next one when asked between frames).
    void Pause();
    void Resume();
    bool IsPaused() const { return m_Paused; }
    void Quit();
    bool QuitRequested() const { return m_QuitRequested; }
    bool IsQuitting() const { return m_Quitting; }

    Signal<> OnPause;
    Signal<> OnResume;
    Signal<> OnQuit;

    /// Exceptions that a hook, system, listener or routine let escape: each is logged as an error and counted,
    /// and the frame goes on. The playtest driver fails a run on any.
    int UncaughtCount() const { return m_UncaughtCount; }
    Signal<const std::string&> OnUncaught;

private:
    World();
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    FramePhase m_Phase = FramePhase::Input;
    bool m_Paused = false;
    bool m_QuitRequested = false;
    bool m_Quitting = false;
    int m_UncaughtCount = 0;
    friend void ReportUncaught(std::string_view where) noexcept;
};

} // namespace Engine
