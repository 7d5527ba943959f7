/*
 * Drives a slider and up to three labels from a progress fraction, where 1.0 is full, or from an
 * experience pair. Label changes go through SetOneText, which passes over a label that is not
 * bound, so a bar may lack labels or the slider.
 */
#include "ui/framework/GUIProgressBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/util/HelpMethods.h"

#include <fmt/format.h>

ORV_REGISTER_COMPONENT_AS(RUI::GUIProgressBar, "GUIProgressBar");

namespace RUI
{

void GUIProgressBar::SetOneText(TextType type, const std::string& text)
{
    const auto index = static_cast<std::size_t>(type);
    // The enum value is the position in m_AllTexts, so the bound list must keep the order left,
    // centre, right; a shorter list just lacks the later labels.
    if (index < m_AllTexts.size() && m_AllTexts[index])
        m_AllTexts[index]->SetText(text);
}

void GUIProgressBar::SetAllText(const std::string& left, const std::string& center, const std::string& right)
{
    SetOneText(TextType::Left, left);
    SetOneText(TextType::Center, center);
    SetOneText(TextType::Right, right);
}

void GUIProgressBar::SetProgress(float progress, bool rightPercentage, bool precise)
{
    if (m_Slider)
        m_Slider->SetValue(progress);
    if (rightPercentage)
        UpdateRightProgress(progress, precise);
}

void GUIProgressBar::UpdateRightProgress(float progress, bool precise)
{
    // The fraction is not clamped here: 1.25 writes "125%".
    const float v = progress * 100.0f;
    const std::string number = precise ? fmt::format("{:.1f}", v) : std::to_string(HelpMethods::Round(v));
    SetOneText(TextType::Right, number + "%");
}

void GUIProgressBar::SetFullExperience(int exp, int maxExp)
{
    // For 30 of 120 the centre reads "30/120", the slider gets 0.25 and the right label "25%".
    SetOneText(TextType::Center, fmt::format("{}/{}", exp, maxExp));
    // A level that needs nothing more (no grade table behind it) reads as full, not as 0/0.
    SetProgress(maxExp > 0 ? static_cast<float>(exp) / static_cast<float>(maxExp) : 1.0f, true, false);
}

void GUIProgressBar::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Refs("m_AllTexts", m_AllTexts);
    visitor.Ref("m_Slider", m_Slider);
}

} // namespace RUI
