/*
 * Drives a floating battle text that rises each frame and, unless told otherwise, has itself
 * removed after a set time. ApplyText or ShowExpText sets the words, CustomStart begins the
 * removal through Launch, and Update moves the label. m_Info has to be set before Launch, and
 * m_DontAutoDestroy before CustomStart.
 */
#include "ui/adventure/GUIBattleLabel.h"

#include "battle/field/ActionFlags.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIBattleLabel);

// Indexed by action flag, so the entries must keep the flags' order. Entries 15 and 16 repeat the
// colours of 5 and 6.
const std::array<glm::vec4, 17> GUIBattleLabel::ColorsForAf = {{
    {0.0f, 0.54901963f, 1.0f, 1.0f},         // Absorb
    {1.0f, 0.0f, 0.0f, 1.0f},                // Critical
    {1.0f, 0.7058824f, 0.0f, 1.0f},          // Crushing
    {1.0f, 0.92156863f, 0.015686275f, 1.0f}, // Glancing
    {0.0f, 1.0f, 1.0f, 1.0f},                // Resist
    {0.74509805f, 0.0f, 1.0f, 1.0f},         // IncreaseAttackBar
    {1.0f, 0.54901963f, 1.0f, 1.0f},         // DecreaseAttackBar
    {0.0f, 0.0f, 1.0f, 1.0f},                // Immune
    {0.0f, 1.0f, 1.0f, 1.0f},                // Invulnerable
    {1.0f, 1.0f, 1.0f, 1.0f},                // Reflect
    {1.0f, 1.0f, 1.0f, 1.0f},                // Unkillable
    {0.6666667f, 1.0f, 0.0f, 1.0f},          // Unhealable
    {1.0f, 1.0f, 1.0f, 1.0f},                // Missed
    {1.0f, 0.0f, 0.0f, 1.0f},                // Count
    {1.0f, 0.0f, 0.0f, 1.0f},                // Kill
    {0.74509805f, 0.0f, 1.0f, 1.0f},
    {1.0f, 0.54901963f, 1.0f, 1.0f},
}};

void GUIBattleLabel::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_Label", m_Label);
    v.Value("m_iTimeOut", m_iTimeOut);
}

void GUIBattleLabel::ApplyText(int flag)
{
    if (!m_Label || flag < 0 || flag >= static_cast<int>(ColorsForAf.size()))
        return;
    // The names array is checked separately from the colours: a flag with a colour but no name
    // would otherwise read past its end.
    const auto name = flag < static_cast<int>(std::size(ACTION_FLAGS_NAMES)) ? ACTION_FLAGS_NAMES[flag] : "";
    m_Label->SetText(Game::LocalizeHelper::LocalizeString("af_" + std::string(name)));
    m_Label->SetColor(ColorsForAf[static_cast<std::size_t>(flag)]);
}

void GUIBattleLabel::ShowExpText(int exp)
{
    if (m_Label)
        m_Label->SetText(Game::FormatText("+{0} XP", {exp}));
}

void GUIBattleLabel::CustomStart()
{
    PrefabObjectUI::CustomStart();
    // With m_DontAutoDestroy set, the label stays until Launch is called separately.
    if (!m_DontAutoDestroy)
        Launch();
}

void GUIBattleLabel::Launch()
{
    // Without m_Info the removal is not scheduled, and the node's name is logged to help find the
    // label.
    if (!m_Info)
    {
        Engine::Log::Error("PrefabInfo wasn't initialized for {}", GetNode().Name());
        return;
    }
    DestroyObject(m_iTimeOut);
}

void GUIBattleLabel::Update()
{
    // Scaled by frame time, so the climb over half a second is RISE_SPEED * 0.5 at 30 or 60 frames
    // a second alike.
    if (Engine::RectTransform* rect = m_RectTransform())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(0.0f, RISE_SPEED * Engine::Time::DeltaTime()));
}

} // namespace RUI
