#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

/// A component that writes "<name>.<hook>" to a shared journal, and can run a callback in any hook.
class HookRecorder : public Engine::Component
{
public:
    HookRecorder(std::vector<std::string>& journal, std::string name, int order = 0)
        : m_Journal(journal), m_Name(std::move(name)), m_Order(order)
    {
    }

    std::function<void()> onAwake, onStart, onUpdate, onLateUpdate, onEnable, onDisable, onDestroy;
    int UpdateOrder() const override { return m_Order; }
    const char* TypeName() const override { return "HookRecorder"; }

protected:
    void Awake() override { Record("awake", onAwake); }
    void OnEnable() override { Record("enable", onEnable); }
    void OnDisable() override { Record("disable", onDisable); }
    void Start() override { Record("start", onStart); }
    void Update() override { Record("update", onUpdate); }
    void LateUpdate() override { Record("late", onLateUpdate); }
    void OnDestroy() override { Record("destroy", onDestroy); }

private:
    void Record(const char* hook, const std::function<void()>& extra)
    {
        m_Journal.push_back(m_Name + "." + hook);
        if (extra)
        {
            auto copy = extra; // the callback may destroy this component
            copy();
        }
    }

    std::vector<std::string>& m_Journal;
    std::string m_Name;
    int m_Order;
};

/// Joins a journal into one line, for readable expectations.
inline std::string Joined(const std::vector<std::string>& journal)
{
    std::string line;
    for (const auto& entry : journal)
        line += (line.empty() ? "" : " ") + entry;
    return line;
}
