#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Engine
{
class Slider;
class Text;
} // namespace Engine

namespace RUI
{

/// A bar with three labels: left, centre (usually "now/max") and right (usually the percentage).
class GUIProgressBar : public Engine::Component
{
public:
    enum class TextType
    {
        Left = 0,
        Center = 1,
        Right = 2,
    };

    std::vector<Engine::Handle<Engine::Text>> m_AllTexts;
    Engine::Handle<Engine::Slider> m_Slider;

    void SetOneText(TextType type, const std::string& text);
    void SetAllText(const std::string& left, const std::string& center, const std::string& right);
    void SetProgress(float progress, bool rightPercentage, bool precise);
    /// "33.3%" when precise, "33%" when not.
    void UpdateRightProgress(float progress, bool precise);
    /// "exp/maxExp" in the centre; the bar and the percentage follow. maxExp must be positive.
    void SetFullExperience(int exp, int maxExp);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIProgressBar"; }
};

} // namespace RUI
