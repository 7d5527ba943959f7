/*
 * Lends out widgets by template name and takes them back for reuse. Awake builds one pool per name
 * from the holder's children, and the static calls work on the instance that woke last. A widget
 * moves from the free list to the owner map when it is lent, and back again when that same owner
 * returns it. The avatar lookups go through the same instance to its icon list.
 */
#include "social/overlay/PrefabsBuffer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "social/overlay/IconsList.h"

#include <algorithm>

namespace VeskNet
{

ORV_REGISTER_COMPONENT(PrefabsBuffer);

namespace
{
Engine::Handle<PrefabsBuffer> g_Instance;
constexpr const char* MESSAGE_NAMES[] = {"Message_NotMine", "Message_Mine", "Message_System"};
} // namespace

void PrefabsBuffer::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_PrefabsParent", m_PrefabsParent);
    v.Ref("m_IconsList", m_IconsList);
}

void PrefabsBuffer::Awake()
{
    g_Instance = this;
    Engine::Node* holder = m_PrefabsParent.Get();
    if (!holder)
        return;
    for (int i = 0; i < holder->ChildCount(); ++i)
    {
        Engine::Node* child = holder->Child(i);
        // Children with the same name share one pool: both become free widgets, and the later one
        // is the template for copies.
        Pool& pool = m_Pools[child->Name()];
        pool.m_Prefab = child;
        // The template itself is the first free widget.
        pool.m_Free.emplace_back(child);
    }
}

void PrefabsBuffer::OnDestroy()
{
    // Another buffer may have registered since, and its registration must survive the end of this
    // one.
    if (g_Instance.Get() == this)
        g_Instance.Reset();
}

const char* PrefabsBuffer::GetMessageNameByType(int type)
{
    // Types 0 to 2 have a name; any other gives an empty one.
    return type >= 0 && type < 3 ? MESSAGE_NAMES[type] : "";
}

Engine::Node* PrefabsBuffer::GetInstantiatedPrefab(const std::string& name, const void* owner, Engine::Node* parent)
{
    PrefabsBuffer* self = g_Instance.Get();
    if (!self)
    {
        Engine::Log::Error("m_UIBundle wasn't initialized");
        return nullptr;
    }
    const auto it = self->m_Pools.find(name);
    if (it == self->m_Pools.end() || !it->second.m_Prefab)
    {
        Engine::Log::Error("Inst Prefabs not found, name = {}", name);
        return nullptr;
    }
    Pool& pool = it->second;
    Engine::Node* widget = nullptr;
    // The widget returned last is reused first. Handles that have become null are thrown away on
    // the way, and a copy is made only once the list runs out.
    while (!widget && !pool.m_Free.empty())
    {
        widget = pool.m_Free.back().Get();
        pool.m_Free.pop_back();
    }
    if (!widget)
        widget = Engine::Node::Instantiate(*pool.m_Prefab.Get(), parent);
    widget->SetParent(parent, false);
    // The owner is only compared on return, never dereferenced, so any stable address will do.
    pool.m_Owners[widget] = owner;
    return widget;
}

void PrefabsBuffer::ReturnPrefab(Engine::Node* widget, const void* owner)
{
    PrefabsBuffer* self = g_Instance.Get();
    if (!self || !widget)
        return;
    // A widget does not carry its template's name, so each pool is asked. One that is not lent out
    // matches nowhere, which makes a second return harmless to the free lists.
    for (auto& [name, pool] : self->m_Pools)
    {
        const auto it = pool.m_Owners.find(widget);
        if (it == pool.m_Owners.end())
            continue;
        if (it->second != owner)
        {
            Engine::Log::Error("Cancel Return: Owner was changed for {}", name);
            return;
        }
        pool.m_Owners.erase(it);
        pool.m_Free.emplace_back(widget);
        widget->SetParent(self->m_PrefabsParent.Get(), false);
        return;
    }
}

std::shared_ptr<Engine::Sprite> PrefabsBuffer::GetIconById(int index)
{
    PrefabsBuffer* self = g_Instance.Get();
    const IconsList* icons = self ? self->m_IconsList.Get() : nullptr;
    if (!icons || icons->Count() == 0)
        return nullptr;
    // With 20 icons, id 25 gives icon 19 and id -1 gives icon 0. The empty list has to be ruled
    // out first, as its upper bound would be -1.
    return icons->Get(std::clamp(index, 0, icons->Count() - 1));
}

int PrefabsBuffer::IconCount()
{
    PrefabsBuffer* self = g_Instance.Get();
    const IconsList* icons = self ? self->m_IconsList.Get() : nullptr;
    return icons ? icons->Count() : 0;
}

} // namespace VeskNet
