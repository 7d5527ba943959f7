#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Text;
}

namespace RUI
{

/// One account's column of the conflict window: its header, level, gems and last update.
class GUIAccountInfo final : public Engine::Component
{
public:
    void Fill(const std::string& level, long long gems, const std::string& lastUpdate);
    void SetHeader(const std::string& text);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIAccountInfo"; }

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_Level;
    Engine::Handle<Engine::Text> m_Gems;
    Engine::Handle<Engine::Text> m_LastUpdateText;
};

} // namespace RUI
