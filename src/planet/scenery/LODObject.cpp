/*
 * Turns the parallel lists of a template into part parameters, and those into attached prefabs on
 * demand. OnFieldsLoaded or CopyStateFrom fills m_Params, Awake then opens the list of attached
 * parts, and SetLowQuality fills or empties that list. Parameters have to be in place before
 * Awake, or CreateHD has no list to work with.
 */
#include "planet/scenery/LODObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/assets/PrefabManager.h"

namespace Game
{

ORV_REGISTER_COMPONENT_AS(LODObject, "LODObject");

namespace
{

// The i-th triple of a list, or fallback where the list is short.
glm::vec3 TripleAt(const std::vector<float>& values, std::size_t i, const glm::vec3& fallback)
{
    // Part 1 needs six numbers; with five, the whole triple falls back and the two leftover
    // numbers are ignored.
    if (values.size() < 3 * (i + 1))
        return fallback;
    return {values[3 * i], values[3 * i + 1], values[3 * i + 2]};
}

} // namespace

void LODObject::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_Names", m_Names);
    visitor.Value("m_Positions", m_Positions);
    visitor.Value("m_Rotations", m_Rotations);
    visitor.Value("m_Scales", m_Scales);
    visitor.Ref("m_LowQuality", m_LowQuality);
    visitor.Value("m_AttachToParent", m_AttachToParent);
    visitor.Value("m_IgnoreQuailtySettings", m_IgnoreQuailtySettings);
}

void LODObject::OnFieldsLoaded()
{
    // Parameters set in code have no lists behind them; only a file's lists replace them.
    if (m_Names.empty())
        return;
    m_Params.clear();
    for (std::size_t i = 0; i < m_Names.size(); ++i)
    {
        LODParams params;
        params.m_Name = m_Names[i];
        params.m_LocalPosition = TripleAt(m_Positions, i, glm::vec3(0.0f));
        params.m_LocalRotation = TripleAt(m_Rotations, i, glm::vec3(0.0f));
        params.m_LocalScale = TripleAt(m_Scales, i, glm::vec3(1.0f));
        m_Params.push_back(std::move(params));
    }
}

void LODObject::CopyStateFrom(const Engine::Component& original)
{
    // m_Params is not among the visited fields, so parameters set in code reach a copy only
    // through here.
    if (const auto* lod = dynamic_cast<const LODObject*>(&original))
        m_Params = lod->m_Params;
}

void LODObject::Awake()
{
    TransformBase::Awake();
    if (!m_Params.empty())
    {
        // An empty optional means there is nothing to manage, while an empty vector means the
        // parts are currently detached; CreateHD and ClearHDAfterChecks rely on the difference.
        m_HiQuality.emplace();
        m_HiQuality->reserve(m_Params.size());
    }
}

void LODObject::SetLowQuality(bool low)
{
    if (low)
        ClearHDAfterChecks();
    else
        CreateHD();
}

void LODObject::ClearHDAfterChecks()
{
    if (!m_HiQuality)
        return;
    // Each part goes back under the same owner that CreateHD requested it with.
    for (const auto& part : *m_HiQuality)
        part->ReturnPrefab(AssetOwner(this));
    // The emptied list is what lets CreateHD attach the parts again.
    m_HiQuality->clear();
}

void LODObject::CreateHD()
{
    // If no part could be found the list stays empty, so the next call tries them all again.
    if (!m_HiQuality || !m_HiQuality->empty())
        return;
    for (const LODParams& params : m_Params)
    {
        auto part = PrefabManager::GetEnvironmentObject(params.m_Name, AssetOwner(this));
        // Skipped parts leave no gap, so positions in m_HiQuality need not match those in
        // m_Params.
        if (!part || !part->m_GameObject)
            continue;
        part->m_ReturnBehaviour = ReturnBehaviour::DestroyImmediately;
        Engine::Node& node = *part->m_GameObject;
        // Parenting comes first, because the local values below are meant relative to this node.
        node.SetParent(&GetNode(), false);
        Engine::Transform& transform = node.GetTransform();
        transform.SetLocalPosition(params.m_LocalPosition);
        transform.SetLocalEulerAngles(params.m_LocalRotation);
        transform.SetLocalScale(params.m_LocalScale);
        m_HiQuality->push_back(std::move(part));
    }
}

} // namespace Game
