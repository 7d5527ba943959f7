/*
 * Packs a cell's fields by shifts and reads the height back through the same mapping.
 */
#include "planet/landscape/LandscapeCode.h"

namespace Game
{

std::int32_t LandscapeCode::GetCodeForInfo(std::int32_t tree, std::int32_t height, bool road, std::int32_t gridType,
                                           bool available)
{
    std::int32_t code = gridType;
    if (road)
        code |= 1 << Offset_Road;
    // Zero must skip this branch: it would be stored as 10 and read back as height 10.
    if (height != 0)
    {
        // Height -3 becomes 13, which GetHeight turns back into 10 - 13 = -3.
        const std::int32_t stored = height > 0 ? height : NegativeHeightOffset - height;
        code |= stored << Offset_Height;
    }
    code |= tree << Offset_Tree;
    if (available)
        code |= 1 << Offset_Available;
    return code;
}

std::int32_t LandscapeCode::GetHeight(std::int32_t code)
{
    const std::int32_t stored = (code >> Offset_Height) & 15;
    return stored <= NegativeHeightOffset ? stored : NegativeHeightOffset - stored;
}

} // namespace Game
