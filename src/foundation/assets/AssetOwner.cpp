/*
 * Formats an owner token as demangled type name and address for log lines.
 */
#include "foundation/assets/AssetOwner.h"

#include "foundation/util/TypeName.h"

#include <fmt/format.h>

std::string AssetOwner::ToString() const
{
    if (IsNone())
        return "none";
    return fmt::format("{}@{}", Game::Utils::DemangledName(*m_Type), m_Object);
}
