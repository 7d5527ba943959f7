#pragma once

#include "engine/core/Log.h"
#include "foundation/util/TypeName.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Caldmoor::Utilities
{

/// A data asset: an object loaded from content rather than placed in a scene. It is listed among the loaded
/// assets from construction to destruction.
class ScriptableObject
{
public:
    ScriptableObject() { Loaded().push_back(this); }
    ScriptableObject(const ScriptableObject&) = delete;
    ScriptableObject& operator=(const ScriptableObject&) = delete;
    virtual ~ScriptableObject() { std::erase(Loaded(), this); }

    /// Every data asset in memory, in load order.
    static std::vector<ScriptableObject*>& Loaded()
    {
        static std::vector<ScriptableObject*> loaded;
        return loaded;
    }
};

/// A data asset of which exactly one is loaded (the icon databases). An empty search is not cached, so the next
/// read searches and complains again.
template <class T>
class ScriptableObjectSingleton : public ScriptableObject
{
public:
    static T* Instance()
    {
        auto& loaded = Loaded();
        if (s_Instance && std::find(loaded.begin(), loaded.end(), s_Instance) != loaded.end())
            return s_Instance;
        std::vector<T*> found;
        for (ScriptableObject* object : loaded)
            if (auto* t = dynamic_cast<T*>(object))
                found.push_back(t);
        const std::string name = Game::Utils::TypeNameOf<T>();
        if (found.empty())
            Engine::Log::Error("No asset of type \"{}\" has been found in loaded resources. Please create a new one "
                               "and add it to the \"Preloaded Assets\" array.",
                               name);
        else if (found.size() > 1)
            Engine::Log::Error("There's more than one asset of type \"{}\" loaded in this project. We expect it to "
                               "have a Singleton behaviour. Please remove other assets of that type from this project.",
                               name);
        s_Instance = found.empty() ? nullptr : found.front();
        return s_Instance;
    }

private:
    static inline T* s_Instance = nullptr;
};

} // namespace Caldmoor::Utilities
