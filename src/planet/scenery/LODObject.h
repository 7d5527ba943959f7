#pragma once

#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/TransformBase.h"

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game
{

/// A scenery group that attaches its high-detail parts on request and drops them again. The parts are assets of
/// the current skin's folder, named in the template; a part the skin lacks is passed over.
///
/// In a template the parts are parallel lists, one entry (or three numbers) per part:
///
///     <LODObject m_Names="Flowers Pebbles" m_Positions="0 0 0  1 0 0.5" m_Rotations="0 0 0  0 90 0"
///                m_Scales="1 1 1  0.5 0.5 0.5"/>
class LODObject : public TransformBase
{
public:
    struct LODParams
    {
        std::string m_Name;
        std::string m_Package;
        glm::vec3 m_LocalPosition{0.0f};
        glm::vec3 m_LocalRotation{0.0f}; ///< Euler angles in degrees
        glm::vec3 m_LocalScale{1.0f};
    };

    std::vector<LODParams> m_Params;
    /// The attached parts; exists only when there are parameters, from the moment the component wakes.
    std::optional<std::vector<std::shared_ptr<PrefabInfoGameObject>>> m_HiQuality;
    Engine::Handle<Engine::Node> m_LowQuality;
    bool m_AttachToParent = false;
    bool m_IgnoreQuailtySettings = false;

    void SetLowQuality(bool low);
    /// Gives every attached part back and empties the list.
    void ClearHDAfterChecks();
    /// Attaches the parts, once: nothing happens while some are attached.
    void CreateHD();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnFieldsLoaded() override;
    void CopyStateFrom(const Engine::Component& original) override;
    const char* TypeName() const override { return "LODObject"; }

protected:
    void Awake() override;

private:
    std::vector<std::string> m_Names;
    std::vector<float> m_Positions;
    std::vector<float> m_Rotations;
    std::vector<float> m_Scales;
};

} // namespace Game
