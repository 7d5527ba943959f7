/*
 * Dresses the skirted planet grid with a landscape, a list of packed codes matched to the cells by
 * ascending key. The text is parsed and checked first, then each code is compared with the live
 * state of its cell, and only the differences are applied. The band between cells is re-textured
 * once afterwards, and trees are placed last. The applied codes are kept twice, as the loaded
 * baseline and as the current values, which the editor's prices, history and change set build on.
 * The planet can report ready only after this has run once.
 */
#include "planet/landscape/HexGridEditable.h"

#include "engine/core/Log.h"
#include "planet/landscape/LandscapeCode.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game
{

namespace
{

// Landscape values may be JSON numbers or decimal strings; anything else reads as 0.
std::int32_t ReadInteger(const nlohmann::json& value)
{
    if (value.is_number_integer())
        return value.get<std::int32_t>();
    // Non-strings are turned back into their JSON text, so one parser serves both. from_chars must
    // consume the whole text: "12" gives 12, while "12a", "3.5" and "true" stop early or fail and
    // give 0.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    return error == std::errc() && end == text.data() + text.size() ? result : 0;
}

std::map<std::int32_t, std::map<std::int32_t, std::int32_t>>& OrderMaps()
{
    // Shared by every grid in the process and keyed by depth, then by cell key.
    static std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> maps;
    return maps;
}

} // namespace

HexGridEditable::Landscape HexGridEditable::ParseLandscape(std::string_view text)
{
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object, so the next check covers both cases.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object())
        throw std::runtime_error("the landscape is not a JSON object");
    Landscape landscape;
    // A missing "Cells" is accepted and leaves the list empty; ApplyLandScapeJson then pads it
    // with zeros.
    if (const auto cells = root.find(Key_Cells); cells != root.end())
    {
        if (!cells->is_array())
            throw std::runtime_error("the landscape's \"Cells\" is not an array");
        for (const auto& code : *cells)
            landscape.m_Cells.push_back(ReadInteger(code));
    }
    if (const auto house = root.find("P"); house != root.end())
        landscape.m_MainHouse = ReadInteger(*house);
    if (const auto mine = root.find("B"); mine != root.end())
        landscape.m_MainMine = ReadInteger(*mine);
    CheckCodes(landscape.m_Cells);
    return landscape;
}

void HexGridEditable::CheckCodes(const std::vector<std::int32_t>& codes)
{
    // The bound also protects the per-type counts, which have 20 slots indexed by type minus 1.
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (LandscapeCode::GetTree(codes[i]) > LandscapeCode::DifferentTreesCount)
            throw std::runtime_error("landscape cell " + std::to_string(i) + " has tree type " +
                                     std::to_string(LandscapeCode::GetTree(codes[i])) + ", above 20");
}

const std::map<std::int32_t, std::int32_t>& HexGridEditable::HexKeysToOrder(std::int32_t depth)
{
    // A depth seen for the first time gets an empty map here. The reference stays valid and shows
    // the entries once a landscape fills them.
    return OrderMaps()[depth];
}

void HexGridEditable::ApplyMeshData()
{
    if (!m_LandscapeText)
    {
        Engine::Log::Error("planet: the built-in landscape \"Landscape\" is missing; the planet stays unready");
        return;
    }
    try
    {
        // Parsing finishes before a member is assigned, so a refused text leaves the house, mine
        // and cells as they were.
        Landscape landscape = ParseLandscape(*m_LandscapeText);
        m_MainHouse = landscape.m_MainHouse;
        m_MainMine = landscape.m_MainMine;
        ApplyLandScapeJson(landscape.m_Cells);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("planet: the landscape is refused: {}", error.what());
        return;
    }
    HexGridSphereWithSkirts::ApplyMeshData();
}

void HexGridEditable::ApplyData()
{
    ApplyLandScapeJson(m_OriginalCells);
    // Calls the base directly: this class's own override would parse m_LandscapeText again and
    // replace the stored codes.
    HexGridSphereWithSkirts::ApplyMeshData();
}

void HexGridEditable::UpdateNeighbors()
{
    // Every key in m_CornerOrder must have an entry in m_HexNeighbours, as at() throws otherwise.
    for (const std::int32_t key : m_CornerOrder)
        UpdateCornerFaces(m_HexNeighbours.at(key), nullptr);
}

void HexGridEditable::SendReadyRequest()
{
    // m_MyCells is first filled by ApplyLandScapeJson, so its presence marks that a landscape was
    // applied.
    if (!m_MyCells)
        return;
    HexGridSphere::SendReadyRequest();
}

void HexGridEditable::ApplyLandScapeJson(const std::vector<std::int32_t>& given)
{
    CheckCodes(given);
    const auto& keys = GetSortedKeys();
    // A landscape with too few codes reads the missing ones as 0, so every cell has a code to edit and export.
    std::vector<std::int32_t> codes = given;
    if (codes.size() < keys.size())
        codes.resize(keys.size(), 0);
    m_OriginalCells = codes;
    m_EnergyCount = m_InitialEnergyCount;
    m_MyCells = codes;
    ClearEnergyHistory();
    auto& order = OrderMaps()[m_Depth];
    // Cells at one depth share one ordering, so only the first landscape fills it: the lowest key
    // gets index 0, the next 1.
    const bool fillOrder = order.empty();
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        PointInfoSkirt* cell = GetSkirtHex(keys[i]);
        const std::int32_t code = i < codes.size() ? codes[i] : 0;
        if (fillOrder)
            order.emplace(keys[i], static_cast<std::int32_t>(i));
        if (const std::int32_t height = LandscapeCode::GetHeight(code); height != cell->m_HexHeight)
            SetHeight(cell, height, false, false);
        const auto kind = static_cast<GridType>(LandscapeCode::GetGridType(code));
        if (kind != cell->m_GridType)
            ChangeGridType(*cell, kind);
        // ChangeRoad and ChangePointAvailability flip the current state, so they may run only when
        // the code disagrees with the cell.
        if (IsRoad(cell->m_MyKey) != (LandscapeCode::GetRoad(code) == 1))
            ChangeRoad(cell, &m_Surface.m_CachedUVs4, false);
        if (IsHexAvailable(*cell) != (LandscapeCode::GetAvailability(code) == 1))
            ChangePointAvailability(*cell);
    }
    UpdateNeighbors();
    PlaceTreesForEditorNow(codes, keys);
}

void HexGridEditable::ChangeGridType(PointInfoSkirt& cell, GridType type)
{
    // The old kind must be counted out before the change overwrites it.
    DecGridCellsCount(cell.m_GridType);
    ChangeGridType(cell, type, false, true);
    IncGridCellsCount(type);
}

void HexGridEditable::RemoveTreeModelFromHex(const PointInfo& hex)
{
    const auto it = std::find(m_CellsWithTrees.begin(), m_CellsWithTrees.end(), hex.m_MyKey);
    if (it != m_CellsWithTrees.end())
        m_CellsWithTrees.erase(it);
}

void HexGridEditable::PlaceTreesForEditorNow(const std::vector<std::int32_t>& codes,
                                             const std::vector<std::int32_t>& keys)
{
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        const PointInfo* cell = GetHexForKey(keys[i]);
        if (cell == nullptr)
            continue;
        const std::int32_t tree = LandscapeCode::GetTree(i < codes.size() ? codes[i] : 0);
        const bool had =
            std::find(m_CellsWithTrees.begin(), m_CellsWithTrees.end(), cell->m_MyKey) != m_CellsWithTrees.end();
        if (tree != 0)
        {
            // A cell is listed in m_CellsWithTrees at most once; a different tree type on a cell
            // that had one only replaces the map entry.
            if (!had)
                AddTreeModelToHex(*cell);
            m_TreesInHex[cell->m_MyKey] = tree;
        }
        else if (had)
        {
            RemoveTreeModelFromHex(*cell);
            m_TreesInHex.erase(cell->m_MyKey);
        }
    }
    // Counts are rebuilt from the map rather than adjusted, so type 1 lands in slot 0 and type 20
    // in slot 19 whatever was there before.
    m_CurrentTreesCountPerType.fill(0);
    for (const auto& [key, tree] : m_TreesInHex)
        ++m_CurrentTreesCountPerType[static_cast<std::size_t>(tree - 1)];
}

} // namespace Game
