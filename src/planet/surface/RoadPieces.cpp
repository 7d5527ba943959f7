#include "planet/surface/RoadPieces.h"

namespace Game::RoadPieces
{

namespace
{

// Three road sides, by the gaps e - j and f - e between them: tile, rotation relative to j, mirror.
struct ThreeWay
{
    std::int32_t gap1, gap2, tx, ty, turn;
    bool mirror;
};
constexpr ThreeWay THREE_WAYS[] = {
    {1, 1, 7, 2, 3, false}, {1, 2, 6, 3, 3, false}, {1, 3, 6, 3, -1, true}, {1, 4, 7, 2, 2, false},
    {2, 1, 6, 3, 1, true},  {2, 2, 6, 2, 2, false}, {2, 3, 6, 3, 2, false}, {3, 1, 6, 3, 0, false},
    {3, 2, 6, 3, -2, true}, {4, 1, 7, 2, 1, false},
};

// Four road sides, by the gap between the two sides that are not road: tile and rotation relative to the first.
struct FourWay
{
    std::int32_t tx, ty, turn;
};
constexpr FourWay FOUR_WAYS[] = {{6, 5, -2}, {7, 4, -2}, {6, 4, -1}, {7, 4, 2}, {6, 5, 3}};

struct TileExits
{
    std::int32_t tx, ty;
    std::vector<std::int32_t> exits;
};

const std::vector<TileExits>& ExitTable()
{
    static const std::vector<TileExits> table = {
        {6, 0, {90}},
        {7, 1, {210, 270}},
        {6, 1, {150, 270}},
        {5, 1, {150, 270}},
        {4, 1, {150, 270}},
        {7, 0, {90, 270}},
        {5, 0, {90, 270}},
        {4, 0, {90, 270}},
        {7, 2, {210, 270, 330}},
        {6, 2, {30, 150, 270}},
        {6, 3, {30, 210, 270}},
        {6, 4, {30, 150, 210, 330}},
        {7, 4, {30, 90, 210, 330}},
        {6, 5, {30, 90, 270, 330}},
        {7, 5, {30, 90, 150, 210, 270}},
        {7, 3, {30, 90, 150, 210, 270, 330}},
    };
    return table;
}

} // namespace

RoadPiece Choose(unsigned roadSides, bool isRoad, std::int32_t corners, const std::function<std::int32_t()>& variant)
{
    std::vector<std::int32_t> on;
    std::vector<std::int32_t> off;
    for (std::int32_t side = 0; side < 6; ++side)
        ((roadSides >> side) & 1u ? on : off).push_back(side);
    switch (on.size())
    {
    case 0:
        return isRoad ? RoadPiece{6, 0, 0} : RoadPiece{0, 0, 0, false, true};
    case 1:
        return {6, 0, on[0] - 1};
    case 2:
    {
        const std::int32_t j = on[0];
        switch (on[1] - j)
        {
        case 1:
            return {7, 1, j - 3};
        case 2:
            return {6 - variant(), 1, j - 2};
        case 3:
        {
            const std::int32_t r = variant();
            return {r == 0 ? 7 : 6 - r, 0, j - 1};
        }
        case 4:
            return {6 - variant(), 1, j + 2};
        default:
            return {7, 1, j + 2};
        }
    }
    case 3:
    {
        const std::int32_t gap1 = on[1] - on[0];
        const std::int32_t gap2 = on[2] - on[1];
        for (const ThreeWay& row : THREE_WAYS)
            if (row.gap1 == gap1 && row.gap2 == gap2)
                return {row.tx, row.ty, on[0] + row.turn, row.mirror};
        return {6, 0, 0};
    }
    case 4:
    {
        const FourWay& row = FOUR_WAYS[static_cast<std::size_t>(off[1] - off[0] - 1)];
        return {row.tx, row.ty, off[0] + row.turn};
    }
    case 5:
        // A five-cornered cell with every side on the road reads as the full junction.
        return corners == 5 ? RoadPiece{7, 3, 0} : RoadPiece{7, 5, off[0] + 1};
    default:
        return {7, 3, 0};
    }
}

std::vector<std::int32_t> Exits(std::int32_t tx, std::int32_t ty)
{
    for (const TileExits& tile : ExitTable())
        if (tile.tx == tx && tile.ty == ty)
            return tile.exits;
    return {};
}

std::int32_t SideAngle(std::int32_t side, std::int32_t rotation, bool mirror)
{
    // Twice the angle in half-sides keeps the arithmetic whole: side k lands at (k - rotation + 0.5) x 60 degrees.
    const std::int32_t halfSides = mirror ? 2 * (rotation - side) - 1 : 2 * (side - rotation) + 1;
    return ((halfSides * 30) % 360 + 360) % 360;
}

} // namespace Game::RoadPieces
