#pragma once

#include "planet/grid/HexGridSphereWithSkirts.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Game
{

/// The planet as the game builds it: the skirted grid dressed by a landscape of one code per cell, listed in
/// ascending key order. It reports ready only once a landscape has been applied.
class HexGridEditable : public HexGridSphereWithSkirts
{
public:
    static constexpr const char* Key_Cells = "Cells";

    struct Landscape
    {
        std::vector<std::int32_t> m_Cells;
        std::int32_t m_MainHouse = 0;
        std::int32_t m_MainMine = 0;
    };

    /// Reads a landscape text: an object with "Cells" (codes), "P" (main house) and "B" (main mine). Values that do
    /// not parse read as 0. Throws std::runtime_error naming the cause when the text is no object, "Cells" is no
    /// array or a code holds a tree type above 20.
    static Landscape ParseLandscape(std::string_view text);
    /// The order index of every cell key at a depth, filled by the first landscape applied at that depth.
    static const std::map<std::int32_t, std::int32_t>& HexKeysToOrder(std::int32_t depth);

    /// The landscape text the build applies; none makes the build stop short of ready.
    std::optional<std::string> m_LandscapeText;

    void LoadPlanetJson(std::vector<std::int32_t> cells) { m_OriginalCells = std::move(cells); }
    /// Applies the stored codes of LoadPlanetJson, keeping the main house and mine, then uploads the mesh.
    void ApplyData();
    /// Moves every cell to the state its code gives; a cell without a code gets 0. Throws before changing anything
    /// when a code holds a tree type above 20.
    void ApplyLandScapeJson(const std::vector<std::int32_t>& codes);
    void PlaceTreesForEditorNow(const std::vector<std::int32_t>& codes, const std::vector<std::int32_t>& keys);
    void PlaceTrees(const std::vector<std::int32_t>& codes, const std::vector<std::int32_t>& keys)
    {
        PlaceTreesForEditorNow(codes, keys);
    }
    void AddTreeModelToHex(const PointInfo& hex) { m_CellsWithTrees.push_back(hex.m_MyKey); }
    void RemoveTreeModelFromHex(const PointInfo& hex);
    using HexGridSphereWithSkirts::ChangeGridType;
    /// A kind change that keeps the per-kind counts; only the top is re-textured, UpdateNeighbors does the band.
    void ChangeGridType(PointInfoSkirt& cell, GridType type);
    /// Re-textures every corner triangle and quad from the cells' current kinds, heights and roads.
    void UpdateNeighbors();

    const std::vector<std::int32_t>& OriginalCells() const { return m_OriginalCells; }
    const std::optional<std::vector<std::int32_t>>& MyCells() const { return m_MyCells; }
    const std::map<std::int32_t, std::int32_t>& TreesInHex() const { return m_TreesInHex; }
    const std::array<std::int32_t, 20>& CurrentTreesCountPerType() const { return m_CurrentTreesCountPerType; }

    std::int32_t m_InitialEnergyCount = 2147483647;
    std::int32_t m_EnergyCount = 2147483647;

    /// Applies the landscape text, then the normals and the upload; a refused landscape logs its cause, uploads
    /// nothing and leaves the planet unready.
    void ApplyMeshData() override;

protected:
    void SendReadyRequest() override;

private:
    static void CheckCodes(const std::vector<std::int32_t>& codes);

    std::vector<std::int32_t> m_OriginalCells;
    std::optional<std::vector<std::int32_t>> m_MyCells;
    std::map<std::int32_t, std::int32_t> m_TreesInHex;
    std::array<std::int32_t, 20> m_CurrentTreesCountPerType{};
};

} // namespace Game
