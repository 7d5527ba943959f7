/*
 * Components used as fixtures for scene tests: each passes its fields or callable methods to a
 * visitor under string names, and the walker and linker record their hooks in one shared log. What
 * a hook sees on waking is copied aside, so a test can tell whether loading came first.
 */
#include "SceneTestComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"

#include <array>

namespace SceneTest
{

ORV_REGISTER_COMPONENT(Walker);
ORV_REGISTER_COMPONENT(Linker);
ORV_REGISTER_COMPONENT(Clicker);

namespace
{
// The numbers repeat the values of Gait, so reordering that enum means changing this table too.
constexpr std::array<Engine::EnumName, 3> GAIT_NAMES{{{"Idle", 0}, {"Walk", 1}, {"Run", 2}}};
}

std::vector<std::string>& HookLog()
{
    // Built on the first call and kept until exit; entries pile up across tests unless a caller
    // clears them.
    static std::vector<std::string> log;
    return log;
}

void Walker::VisitFields(Engine::FieldVisitor& v)
{
    v.Value("m_Flag", m_Flag);
    v.Value("m_Count", m_Count);
    v.Value("m_Speed", m_Speed);
    v.Value("m_Label", m_Label);
    v.Value("m_Size", m_Size);
    v.Value("m_Offset", m_Offset);
    v.Value("m_Tint", m_Tint);
    v.Value("m_Tags", m_Tags);
    v.Value("m_Weights", m_Weights);
    v.Value("m_Steps", m_Steps);
    v.Enum("m_Gait", m_Gait, GAIT_NAMES);
    v.SpriteValue("m_Icon", m_Icon);
}

void Walker::Awake()
{
    // Later changes to m_Speed leave this copy alone; it stays -1 if the hook never ran.
    m_SpeedAtWake = m_Speed;
    HookLog().push_back("wake:" + GetNode().Name());
}

void Walker::Start()
{
    HookLog().push_back("start:" + GetNode().Name());
}

void Linker::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_Target", m_Target);
    v.Ref("m_Walker", m_Walker);
    v.Refs("m_Slots", m_Slots);
    v.BindingValue("m_OnClick", m_OnClick);
}

void Linker::Awake()
{
    m_WalkerSetAtWake = static_cast<bool>(m_Walker);
    HookLog().push_back("wake:" + GetNode().Name());
}

void Linker::Start()
{
    HookLog().push_back("start:" + GetNode().Name());
}

void Clicker::VisitFields(Engine::FieldVisitor& v)
{
    // The lambda captures this, so it must not be called once the component is gone.
    v.Method("OnClickPlay", [this] { ++m_Plays; });
    v.Method("OnClickQuit", [this] { ++m_Quits; });
}

} // namespace SceneTest
