#pragma once

#include "engine/ui/Text.h"

namespace RUI
{

/// A label whose size is one of the game's fixed text sizes.
class CommonText : public Engine::Text
{
public:
    enum class FonSizes
    {
        Size14 = 14,
        Size20 = 20,
        Size24 = 24,
        Size30 = 30,
        Size40 = 40,
        Size80 = 80,
    };

    FonSizes FontSizeEnum() const { return m_FontSizeEnum; }
    void SetFontSizeEnum(FonSizes size);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnFieldsLoaded() override;
    const char* TypeName() const override { return "CommonText"; }

private:
    FonSizes m_FontSizeEnum = FonSizes::Size14;
};

} // namespace RUI
