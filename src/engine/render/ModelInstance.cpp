/*
 * Loads a model by resource name, places its nodes below the component's node on Awake, and
 * connects an animator with clips and controller. Load keeps parsed models in a map, so many
 * instances share meshes, materials and clips. Awake looks for an already placed root by name
 * before it builds one, which makes it work on copied nodes as well.
 */
#include "engine/render/ModelInstance.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/Resources.h"
#include "engine/render/Model.h"

#include <filesystem>
#include <functional>
#include <map>

namespace Engine
{

ORV_REGISTER_COMPONENT(ModelInstance);

std::shared_ptr<const Model> ModelInstance::Load(const std::string& resourceName)
{
    // Entries stay until the program ends. Failures are not stored, so the next call reads the
    // resource again and logs again.
    static std::map<std::string, std::shared_ptr<const Model>, std::less<>> loaded;
    if (const auto it = loaded.find(resourceName); it != loaded.end())
        return it->second;
    std::string error;
    const auto bytes = Resources::Read(resourceName, &error);
    if (!bytes)
    {
        Log::Error("model {}: {}", resourceName, error);
        return nullptr;
    }
    try
    {
        // The root is named after the file's stem: a name with slashes would read as a path.
        std::shared_ptr<const Model> model =
            ModelLoader::LoadGlb(*bytes, std::filesystem::path(resourceName).stem().string());
        loaded.emplace(resourceName, model);
        return model;
    }
    catch (const std::exception& e)
    {
        Log::Error("model {}: {}", resourceName, e.what());
        return nullptr;
    }
}

// m_RootName is left out because Awake derives it from the model.
void ModelInstance::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_Model", m_Model);
    visitor.Value("m_Controller", m_Controller);
}

Node* ModelInstance::Instance() const
{
    for (int i = 0; !m_RootName.empty() && i < GetNode().ChildCount(); ++i)
        if (GetNode().Child(i)->Name() == m_RootName)
            return GetNode().Child(i);
    return nullptr;
}

void ModelInstance::Awake()
{
    if (m_Model.empty())
        return;
    const auto model = Load(m_Model);
    if (!model)
        return;
    // Has to be set before Instance(), which searches the direct children for this name.
    m_RootName = model->name;
    Node* root = Instance();
    if (!root)
    {
        root = model->Instantiate(&GetNode());
        // New nodes take this node's layer; nodes that were found keep theirs.
        root->SetLayerRecursively(GetNode().Layer());
    }
    // A copy's animator has the controller but not the model's own clips: they are handed over again.
    auto* animator = root->GetComponent<Animator>();
    if (!animator && !m_Controller.empty())
        animator = root->AddComponent<Animator>();
    if (!animator)
        return;
    for (const auto& clip : model->clips)
        animator->AddClip(clip);
    // An animator that already has a controller keeps it.
    if (m_Controller.empty() || animator->Controller())
        return;
    try
    {
        animator->SetController(AnimatorController::Load(m_Controller));
    }
    catch (const std::exception& e)
    {
        Log::Error("{}", e.what());
    }
}

} // namespace Engine
