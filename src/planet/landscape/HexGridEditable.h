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
///
/// It also carries the landscape editor: five checked, priced cell edits, a history with undo, the change set
/// against the loaded landscape and revert (HexGridEditableEdits.cpp, HexGridEditableHistory.cpp).
class HexGridEditable : public HexGridSphereWithSkirts
{
public:
    static constexpr const char* Key_Cells = "Cells";

    enum class EditMode : std::int32_t
    {
        None = 0,
        Landscape = 1,
        LandscapeAlt = 2,
        AddTree = 3,
        RemoveTree = 4,
        TextureSelection = 5,
        Texture = 6,
        Road = 7,
        Availability = 8,
        Count = 9,
    };

    /// The outcome of every edit; None also for an edit that changes nothing.
    enum class Errors : std::int32_t
    {
        None = 0,
        CantUseThisTextureForMountain = 1,
        CantUseThisTextureForValley = 2,
        CantAddRoadOnMountain = 3,
        ThisFeatureIsInDevelopment = 4,
        TheMoutainIsTooHigh = 5,
        CantAddRoadOnPentagon = 6,
        CantAddRoadOnTree = 7,
        CantPlaceTreeOnRoad = 8,
        MaximumTreeTypeReached = 9,
        NoEnoughEnergy = 10,
        CantDoThatOnBuildings = 11,
    };
    static const char* ErrorName(Errors error);

    /// One history entry: a cell's code before and after a change.
    struct StoryInfo
    {
        PointInfoSkirt* m_Hex = nullptr;
        std::int32_t m_PreviosValue = 0;
        std::int32_t m_NewValue = 0;
    };

    static constexpr std::int32_t Energy_ChangeTexture = 1;
    static constexpr std::int32_t Energy_ChangeRoad = 1;
    static constexpr std::int32_t Energy_FreeCell = 1;
    static constexpr std::int32_t Energy_ChangeHeight = 1;
    static constexpr std::int32_t Energy_ChangeTree = 1;
    static constexpr std::int32_t MaxHeightAvailable = 2;
    static constexpr std::size_t StoryMaxSize = 200;
    static constexpr std::int32_t MaxTreesEachType = 2;
    static constexpr std::int32_t DifferentTreesCount = 20;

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

    // The editor's state, set by its front end.
    std::int32_t EnergyCount() const { return m_EnergyCount; }
    void SetEnergy(std::int32_t energy) { m_EnergyCount = energy; }
    EditMode GetEditMode() const { return m_EditMode; }
    void SetEditMode(EditMode mode) { m_EditMode = mode; }
    void ChangeMode(EditMode mode);
    void ChangeActiveTexture(GridType gridType);
    void StopRightClicks();
    void ResetEditor();
    bool AreThereAnyChanges() const { return !m_StoryInfo.empty(); }
    bool TryToSelectABuilding() const { return m_StoryInfo.empty() && m_EditMode == EditMode::None; }
    /// The change set: the current code of every cell that differs from the loaded one, by order index.
    const std::map<std::int32_t, std::int32_t>& GetUpdates() const { return m_JsonWithChanges; }
    const std::vector<StoryInfo>& Story() const { return m_StoryInfo; }
    GridType m_ActiveTexture = GridType::Grass;
    bool m_AlternativeClick = false;
    bool m_RightClickLast = false;
    bool m_TouchStarted = false;

    // The five edits (HexGridEditableEdits.cpp): checked, priced from the loaded code, then applied and recorded.
    Errors Edit_ChangeHeight(PointInfoSkirt& hex, std::int32_t value);
    Errors Edit_ChangeRoad(PointInfoSkirt& hex);
    Errors Edit_ChangeAvailability(PointInfoSkirt& hex);
    Errors Edit_ChangeGridType(PointInfoSkirt& hex, GridType gridType);
    /// Puts, changes or removes (tree 0) a cell's tree; the models follow when the scenery is placed again.
    Errors Edit_Tree(PointInfoSkirt& hex, std::int32_t tree);

    // History, revert and energy (HexGridEditableHistory.cpp).
    void UndoOperation();
    void RevertEverything();
    void ClearStoryInfo();
    void ClearEnergyHistory();
    void AddStoryInfo(const StoryInfo& info) { m_StoryInfo.push_back(info); }
    void RemoveStory(std::int32_t index);
    std::int32_t GetValueForIndex(std::int32_t index) const;
    void SetValueForIndex(std::int32_t index, std::int32_t value);
    void UpdateValueForHex(const PointInfoSkirt& hex, std::int32_t price);
    /// The code a cell's live state gives.
    std::int32_t GetCodeForHex(const PointInfoSkirt& hex) const;
    /// The cell's order index in the landscape's lists; -1 for a key the landscape does not know.
    std::int32_t GetOrderIndex(std::int32_t key) const;
    std::int32_t TreeOf(const PointInfoSkirt& hex) const;
    static std::int32_t GetEnergyPrice(std::int32_t oldValue, std::int32_t newValue);
    std::int32_t GetEnergyPrice(const PointInfoSkirt& hex, std::int32_t newValue) const;
    static std::int32_t GetTotalEnergyPrice(const std::vector<std::int32_t>& oldValues,
                                            const std::vector<std::int32_t>& newValues);
    bool TryToTakeEnergy(std::int32_t count);
    Errors TryToTakeEnergy(const PointInfoSkirt& hex, std::int32_t tree, std::int32_t height, bool road, GridType type,
                           bool available);
    std::int32_t GetNextAvailableTree(std::int32_t index) const;
    std::int32_t GetPreviosAvailableTree(std::int32_t index) const;
    /// A road path over a planned landscape (codes by order index), from start's first cell to endPoint.
    bool FindPathBetweenPoints(std::vector<std::int32_t>& start, std::int32_t endPoint,
                               const std::vector<std::int32_t>& newValues) const;
    using HexGridSphereWithSkirts::FindPathBetweenPoints;
    void CalculatePath(std::int32_t lp, std::int32_t mh);
    std::int32_t GetLastDistance() const { return DistanceBetweenMHandLP; }
    void ChangeLastDistance(std::int32_t distance) { DistanceBetweenMHandLP = distance; }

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

    std::map<std::int32_t, std::int32_t> m_EnergyPricePerCell;
    std::vector<StoryInfo> m_StoryInfo;
    bool m_Undoing = false;
    std::map<std::int32_t, std::int32_t> m_JsonWithChanges;
    EditMode m_EditMode = EditMode::None;
    std::int32_t DistanceBetweenMHandLP = 0;
};

} // namespace Game
