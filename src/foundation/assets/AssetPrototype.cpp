#include "foundation/assets/AssetPrototype.h"

#include "engine/core/Node.h"

Engine::Node* NodePrototype::Instantiate(Engine::Node* parent) const
{
    Engine::Node* node = m_Node.Get();
    if (!node)
        return nullptr;
    Engine::Node* copy = Engine::Node::Instantiate(*node, parent);
    copy->SetActive(true);
    return copy;
}
