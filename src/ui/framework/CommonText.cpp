/*
 * Ties a label's font size to an enumeration whose values are the sizes themselves, so a cast is
 * the whole conversion.
 */
#include "ui/framework/CommonText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

ORV_REGISTER_COMPONENT_AS(RUI::CommonText, "CommonText");

namespace RUI
{

namespace
{
constexpr Engine::EnumName SIZE_NAMES[] = {
    {"Size14", 14}, {"Size20", 20}, {"Size24", 24}, {"Size30", 30}, {"Size40", 40}, {"Size80", 80},
};
} // namespace

void CommonText::SetFontSizeEnum(FonSizes size)
{
    SetFontSize(static_cast<int>(size));
    m_FontSizeEnum = size;
}

void CommonText::VisitFields(Engine::FieldVisitor& visitor)
{
    Engine::Text::VisitFields(visitor);
    visitor.Enum("m_FontSizeEnum", m_FontSizeEnum, SIZE_NAMES);
}

void CommonText::OnFieldsLoaded()
{
    Engine::Text::OnFieldsLoaded();
    // Applied after the base has finished loading, so the enumerated size replaces whatever size
    // the base fields carried.
    SetFontSizeEnum(m_FontSizeEnum);
}

} // namespace RUI
