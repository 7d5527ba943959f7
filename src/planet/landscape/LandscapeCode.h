#pragma once

#include <cstdint>

namespace Game
{

/// One cell's landscape packed in 32 bits: kind (bits 0-3), road (4), height (5-8, negatives stored as 10 - h),
/// tree type (9-13) and availability (14).
struct LandscapeCode
{
    static constexpr std::int32_t Offset_Road = 4;
    static constexpr std::int32_t Offset_Height = 5;
    static constexpr std::int32_t Offset_Tree = 9;
    static constexpr std::int32_t Offset_Available = 14;
    static constexpr std::int32_t NegativeHeightOffset = 10;
    static constexpr std::int32_t DifferentTreesCount = 20;

    /// The fields are OR-ed unmasked, as stored files expect; callers keep heights in -5..10 and trees in 0..20.
    static std::int32_t GetCodeForInfo(std::int32_t tree, std::int32_t height, bool road, std::int32_t gridType,
                                       bool available);
    static std::int32_t GetGridType(std::int32_t code) { return code & 15; }
    static std::int32_t GetRoad(std::int32_t code) { return (code >> Offset_Road) & 1; }
    static std::int32_t GetHeight(std::int32_t code);
    static std::int32_t GetTree(std::int32_t code) { return (code >> Offset_Tree) & 31; }
    static std::int32_t GetAvailability(std::int32_t code) { return (code >> Offset_Available) & 1; }
};

} // namespace Game
