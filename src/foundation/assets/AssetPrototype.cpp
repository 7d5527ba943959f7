/*
 * Copies a template node through its handle, giving null once the template is gone.
 */
#include "foundation/assets/AssetPrototype.h"

#include "engine/core/Node.h"

Engine::Node* NodePrototype::Instantiate(Engine::Node* parent) const
{
    Engine::Node* node = m_Node.Get();
    if (!node)
        return nullptr;
    return Engine::Node::Instantiate(*node, parent);
}
