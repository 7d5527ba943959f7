#include "foundation/util/VeskErrors.h"

#include "foundation/util/EnumNames.h"

namespace Game::Utils
{

std::string ErrorKey(VeskErrors code)
{
    return "er_" + ToStringCached(code);
}

VeskErrors ErrorFromInt(int value)
{
    if (value < 0 || value >= static_cast<int>(std::size(VESK_ERRORS_NAMES)))
        return VeskErrors::UnknownError;
    return static_cast<VeskErrors>(value);
}

} // namespace Game::Utils
