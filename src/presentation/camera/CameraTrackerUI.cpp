/*
 * Runs the camera of the screens: which page camera is on, and the summon sequence on an animated
 * model. Awake takes over the main camera and switches the page cameras and the model's animator
 * off. A summon starts with StartSummonAnimation, which takes the world camera from its rig, may
 * go on with StartSummon2Animation, and needs StopSummonAnimation to give the camera back. The
 * "Animation" parameter tells the steps apart: 1, 2, and 0 for the end.
 */
#include "presentation/camera/CameraTrackerUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraTracker.h"

ORV_REGISTER_COMPONENT(CameraTrackerUI);

namespace
{
const int KEY_ANIMATION = Engine::Animator::StringToHash("Animation");
}

Engine::Transform* CameraTrackerUI::CameraTrm()
{
    if (s_CameraTrm)
        return &s_CameraTrm->GetTransform();
    // Without a camera of the screens, what hangs here hangs on the world camera itself: on the rig's holder it
    // would swell when a camera move carries the camera off the holder toward it.
    if (Engine::Transform* camera = CameraTracker::RealCamera())
        return camera;
    return CameraTracker::CameraRig();
}

void CameraTrackerUI::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Ref("MainCamera", MainCamera);
    visitor.Ref("m_ActiveMonster", m_ActiveMonster);
    visitor.Ref("m_CameraMoverForModel", m_CameraMoverForModel);
    visitor.Ref("m_MonsterSummon", m_MonsterSummon);
    visitor.Ref("m_MonsterSummon2", m_MonsterSummon2);
    visitor.Ref("m_StoryPlaceHolder", m_StoryPlaceHolder);
    visitor.Ref("m_MainTransformForRotation", m_MainTransformForRotation);
    // The index ties the name, the field and the type passed to SetPageCamera together: 0 is
    // m_StoreCamera, 4 is m_SocialCamera.
    static constexpr const char* PAGE_NAMES[PAGE_COUNT] = {"m_StoreCamera", "m_MonstersCamera", "m_GameCamera",
                                                           "m_QuestsCamera", "m_SocialCamera"};
    for (int i = 0; i < PAGE_COUNT; ++i)
        visitor.Ref(PAGE_NAMES[i], m_PageCameras[static_cast<size_t>(i)]);
}

void CameraTrackerUI::Awake()
{
    m_Instance = this;
    m_Camera = MainCamera;
    // Without a MainCamera this stays null, and CameraTrm falls back to the world camera.
    s_CameraTrm = MainCamera ? &MainCamera->GetNode() : nullptr;
    if (m_ActiveMonster)
    {
        m_CameraAnimator = m_ActiveMonster->GetComponent<Engine::Animator>();
        if (m_CameraAnimator)
            m_CameraAnimator->SetEnabled(false);
    }
    for (auto& page : m_PageCameras)
        if (page)
            page->SetActive(false);
}

void CameraTrackerUI::SetPageCamera(int type, bool active)
{
    // A type outside the range, or a page without a camera, is ignored.
    if (type >= 0 && type < PAGE_COUNT && m_PageCameras[static_cast<size_t>(type)])
        m_PageCameras[static_cast<size_t>(type)]->SetActive(active);
}

void CameraTrackerUI::StartSummonAnimation()
{
    CameraTracker* rig = CameraTracker::m_Instance.Get();
    if (rig && m_MonsterSummon2)
        rig->TakeCameraForGUI(&m_MonsterSummon2->GetTransform());
    // With a rig, the camera is already a child of this node and moves along to the origin of the
    // node's parent.
    if (m_MonsterSummon2)
        m_MonsterSummon2->GetTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    if (m_CameraAnimator)
    {
        m_CameraAnimator->SetEnabled(true);
        m_CameraAnimator->SetInteger(KEY_ANIMATION, 1);
    }
}

void CameraTrackerUI::StartSummon2Animation()
{
    if (m_CameraAnimator)
    {
        m_CameraAnimator->SetEnabled(true);
        m_CameraAnimator->SetInteger(KEY_ANIMATION, 2);
    }
}

void CameraTrackerUI::StopSummonAnimation()
{
    if (CameraTracker* rig = CameraTracker::m_Instance.Get())
        rig->ReturnCamera();
    if (m_CameraAnimator)
    {
        // Goes back to 0 before the animator is switched off, so the next start does not find the
        // number of the last summon step.
        m_CameraAnimator->SetInteger(KEY_ANIMATION, 0);
        m_CameraAnimator->SetEnabled(false);
    }
}

void CameraTrackerUI::HideUICamera(bool hide)
{
    if (m_Camera)
        m_Camera->SetEnabled(!hide);
}
