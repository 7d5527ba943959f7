#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
struct Sprite;
class Node;
} // namespace Engine

namespace VeskNet
{

class IconsList;

/// The overlay's widget pool. Each direct child of its holder is a template known by its node name; a widget
/// handed out is a copy (or the template itself, first), given back only by its owner and then parked under the
/// holder, which is out of sight.
class PrefabsBuffer final : public Engine::Component
{
public:
    /// A widget from the template of that name under parent, recorded for owner; null for an unknown name.
    static Engine::Node* GetInstantiatedPrefab(const std::string& name, const void* owner, Engine::Node* parent);
    /// Refused (and logged) unless owner took it.
    static void ReturnPrefab(Engine::Node* widget, const void* owner);
    /// The avatar image of an id, the id clamped to the list.
    static std::shared_ptr<Engine::Sprite> GetIconById(int index);
    static int IconCount();

    /// The three message templates, by ChatWindow::MesType.
    static const char* GetMessageNameByType(int type);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "PrefabsBuffer"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Pool
    {
        Engine::Handle<Engine::Node> m_Prefab;
        std::vector<Engine::Handle<Engine::Node>> m_Free;
        std::map<const Engine::Node*, const void*> m_Owners;
    };

    Engine::Handle<Engine::Node> m_PrefabsParent;
    Engine::Handle<IconsList> m_IconsList;
    std::map<std::string, Pool> m_Pools;
};

} // namespace VeskNet
