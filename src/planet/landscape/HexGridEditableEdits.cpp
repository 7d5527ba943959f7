// The landscape editor's five cell edits, their prices and the recording of each change.

#include "planet/landscape/HexGridEditable.h"
#include "planet/landscape/LandscapeCode.h"

#include <cstdlib>

namespace Game
{

const char* HexGridEditable::ErrorName(Errors error)
{
    // The names follow the numeric order of Errors, so a new error needs its name at the same
    // position; a value past the end gives "?".
    static constexpr const char* NAMES[] = {"None",
                                            "CantUseThisTextureForMountain",
                                            "CantUseThisTextureForValley",
                                            "CantAddRoadOnMountain",
                                            "ThisFeatureIsInDevelopment",
                                            "TheMoutainIsTooHigh",
                                            "CantAddRoadOnPentagon",
                                            "CantAddRoadOnTree",
                                            "CantPlaceTreeOnRoad",
                                            "MaximumTreeTypeReached",
                                            "NoEnoughEnergy",
                                            "CantDoThatOnBuildings"};
    const auto i = static_cast<std::size_t>(error);
    return i < std::size(NAMES) ? NAMES[i] : "?";
}

void HexGridEditable::ChangeMode(EditMode mode)
{
    // LandscapeAlt is not stored as a mode: it becomes Landscape with the alternative flag set,
    // and choosing another mode clears that flag.
    m_AlternativeClick = mode == EditMode::LandscapeAlt;
    m_EditMode = m_AlternativeClick ? EditMode::Landscape : mode;
}

void HexGridEditable::ChangeActiveTexture(GridType gridType)
{
    m_EditMode = EditMode::Texture;
    m_AlternativeClick = false;
    m_ActiveTexture = gridType;
}

void HexGridEditable::StopRightClicks()
{
    m_TouchStarted = false;
    // The flag is dropped only if a right click was last, so an alternative mode picked through
    // ChangeMode survives the end of a touch.
    if (m_RightClickLast)
    {
        m_AlternativeClick = false;
        m_RightClickLast = false;
    }
}

void HexGridEditable::ResetEditor()
{
    m_EditMode = EditMode::None;
    m_AlternativeClick = false;
}

std::int32_t HexGridEditable::GetOrderIndex(std::int32_t key) const
{
    // The map is empty until a landscape has been applied at this depth, and until then each key
    // gives -1.
    const auto& order = HexKeysToOrder(m_Depth);
    const auto it = order.find(key);
    return it == order.end() ? -1 : it->second;
}

std::int32_t HexGridEditable::TreeOf(const PointInfoSkirt& hex) const
{
    const auto it = m_TreesInHex.find(hex.m_MyKey);
    return it == m_TreesInHex.end() ? 0 : it->second;
}

std::int32_t HexGridEditable::GetCodeForHex(const PointInfoSkirt& hex) const
{
    // The reverse of ApplyLandScapeJson: the same five properties it reads from a code are packed
    // here from the live cell. A property added to one must be added to the other, or edits would
    // be stored incompletely.
    return LandscapeCode::GetCodeForInfo(TreeOf(hex), hex.m_HexHeight, IsRoad(hex),
                                         static_cast<std::int32_t>(hex.m_GridType), IsHexAvailable(hex));
}

std::int32_t HexGridEditable::GetEnergyPrice(std::int32_t oldValue, std::int32_t newValue)
{
    using C = LandscapeCode;
    // Going from a flat cell without a tree to height 2 with another texture and a tree costs 1 +
    // 2 + 1 = 4.
    std::int32_t price = 0;
    if (C::GetGridType(oldValue) != C::GetGridType(newValue))
        price += Energy_ChangeTexture;
    if (C::GetRoad(oldValue) != C::GetRoad(newValue))
        price += Energy_ChangeRoad;
    if (C::GetAvailability(oldValue) != C::GetAvailability(newValue))
        price += Energy_FreeCell;
    price += Energy_ChangeHeight * std::abs(C::GetHeight(oldValue) - C::GetHeight(newValue));
    // Only the presence of a tree is priced. Swapping type 3 for type 7 costs nothing, which is
    // why Edit_Tree does not ask for energy on a swap.
    if ((C::GetTree(oldValue) != 0) != (C::GetTree(newValue) != 0))
        price += Energy_ChangeTree;
    return price;
}

std::int32_t HexGridEditable::GetEnergyPrice(const PointInfoSkirt& hex, std::int32_t newValue) const
{
    const std::int32_t index = GetOrderIndex(hex.m_MyKey);
    // The price is measured from the loaded code, not from the last edit, so a cell brought back
    // to its loaded state costs 0.
    const std::int32_t loaded =
        index >= 0 && static_cast<std::size_t>(index) < m_OriginalCells.size() ? m_OriginalCells[index] : 0;
    return GetEnergyPrice(loaded, newValue);
}

std::int32_t HexGridEditable::GetTotalEnergyPrice(const std::vector<std::int32_t>& oldValues,
                                                  const std::vector<std::int32_t>& newValues)
{
    std::int32_t total = 0;
    for (std::size_t i = 0; i < oldValues.size() && i < newValues.size(); ++i)
        total += GetEnergyPrice(oldValues[i], newValues[i]);
    return total;
}

bool HexGridEditable::TryToTakeEnergy(std::int32_t count)
{
    // A negative count passes this test and adds energy.
    if (count > 0 && m_EnergyCount < count)
        return false;
    m_EnergyCount -= count;
    return true;
}

HexGridEditable::Errors HexGridEditable::TryToTakeEnergy(const PointInfoSkirt& hex, std::int32_t tree,
                                                         std::int32_t height, bool road, GridType type, bool available)
{
    const std::int32_t planned =
        LandscapeCode::GetCodeForInfo(tree, height, road, static_cast<std::int32_t>(type), available);
    const std::int32_t price = GetEnergyPrice(hex, planned);
    // Holds what this cell has been charged so far; a cell without an entry starts at 0. Only the
    // difference to the new price is taken: with 1 charged and a new price of 3, 2 more are
    // needed, and a later return to price 0 gives all 3 back.
    std::int32_t& charged = m_EnergyPricePerCell[hex.m_MyKey];
    if (price - charged > 0 && m_EnergyCount < price - charged)
        return Errors::NoEnoughEnergy;
    m_EnergyCount += charged - price;
    charged = price;
    return Errors::None;
}

HexGridEditable::Errors HexGridEditable::Edit_ChangeHeight(PointInfoSkirt& hex, std::int32_t value)
{
    const std::int32_t height = hex.m_HexHeight + value;
    if (height > MaxHeightAvailable)
        return Errors::TheMoutainIsTooHigh;
    if (height < 0)
        return Errors::ThisFeatureIsInDevelopment;
    // Energy is taken before the cell is touched, so a refusal leaves it unchanged. The plan has
    // no road, since a height edit removes it, and uses the kind that belongs to the new height.
    if (const Errors error =
            TryToTakeEnergy(hex, TreeOf(hex), height, false, GetGridTypeForHeight(height), IsHexAvailable(hex));
        error != Errors::None)
        return error;
    if (IsRoad(hex))
        ChangeRoad(&hex, nullptr, true);
    ChangeHeightWithAnimation(&hex, value);
    // The new code is read from the live cell, so this must follow the change. The same order
    // holds in the other edits.
    UpdateValueForHex(hex, 0);
    return Errors::None;
}

HexGridEditable::Errors HexGridEditable::Edit_ChangeRoad(PointInfoSkirt& hex)
{
    // These checks also guard the removal of a road, as this edit toggles it. Having passed the
    // tree check, the plan can name tree 0.
    if (hex.m_HexHeight > 0)
        return Errors::CantAddRoadOnMountain;
    if (hex.PointsCount() < HexPointsCount)
        return Errors::CantAddRoadOnPentagon;
    if (TreeOf(hex) != 0)
        return Errors::CantAddRoadOnTree;
    if (const Errors error =
            TryToTakeEnergy(hex, 0, hex.m_HexHeight, !IsRoad(hex), hex.m_GridType, IsHexAvailable(hex));
        error != Errors::None)
        return error;
    ChangeRoad(&hex, nullptr, true);
    UpdateValueForHex(hex, 0);
    return Errors::None;
}

HexGridEditable::Errors HexGridEditable::Edit_ChangeAvailability(PointInfoSkirt& hex)
{
    // The plan flips availability and keeps the rest, so toggling twice returns the energy of the
    // first toggle.
    if (const Errors error =
            TryToTakeEnergy(hex, TreeOf(hex), hex.m_HexHeight, IsRoad(hex), hex.m_GridType, !IsHexAvailable(hex));
        error != Errors::None)
        return error;
    ChangePointAvailability(hex);
    UpdateValueForHex(hex, 0);
    return Errors::None;
}

HexGridEditable::Errors HexGridEditable::Edit_ChangeGridType(PointInfoSkirt& hex, GridType gridType)
{
    // Flat cells refuse Mountain, Sand and Mountain2, while raised ones accept only Grass and
    // Mountain. Both tests come before the charge.
    if (hex.m_HexHeight <= 0 &&
        (gridType == GridType::Mountain || gridType == GridType::Sand || gridType == GridType::Mountain2))
        return Errors::CantUseThisTextureForValley;
    if (hex.m_HexHeight >= 1 && gridType != GridType::Grass && gridType != GridType::Mountain)
        return Errors::CantUseThisTextureForMountain;
    if (const Errors error =
            TryToTakeEnergy(hex, TreeOf(hex), hex.m_HexHeight, IsRoad(hex), gridType, IsHexAvailable(hex));
        error != Errors::None)
        return error;
    ChangeTexture(&hex, gridType);
    UpdateValueForHex(hex, 0);
    return Errors::None;
}

HexGridEditable::Errors HexGridEditable::Edit_Tree(PointInfoSkirt& hex, std::int32_t tree)
{
    // Valid for types 1 to 20 only; tree 0 has no slot, so each branch must rule it out before
    // counting.
    const auto count = [this](std::int32_t type) -> std::int32_t&
    { return m_CurrentTreesCountPerType[static_cast<std::size_t>(type - 1)]; };
    const std::int32_t old = TreeOf(hex);
    // An out-of-range type is ignored without an error and changes nothing.
    if (tree < 0 || tree > DifferentTreesCount)
        return Errors::None;
    if (old == 0)
    {
        if (tree == 0)
            return Errors::None;
        // With a limit of 2, a third tree of the same type is refused.
        if (count(tree) >= MaxTreesEachType)
            return Errors::MaximumTreeTypeReached;
        if (IsRoad(hex))
            return Errors::CantPlaceTreeOnRoad;
        if (const Errors error =
                TryToTakeEnergy(hex, tree, hex.m_HexHeight, IsRoad(hex), hex.m_GridType, IsHexAvailable(hex));
            error != Errors::None)
            return error;
        AddTreeModelToHex(hex);
        m_TreesInHex[hex.m_MyKey] = tree;
        ++count(tree);
    }
    else if (tree == old)
        return Errors::None;
    else if (tree != 0)
    {
        // Only the new type is checked against the limit, as the old one gives up its place. The
        // cell keeps its entry in m_CellsWithTrees.
        if (count(tree) >= MaxTreesEachType)
            return Errors::MaximumTreeTypeReached;
        --count(old);
        ++count(tree);
        m_TreesInHex[hex.m_MyKey] = tree;
    }
    else
    {
        if (const Errors error =
                TryToTakeEnergy(hex, 0, hex.m_HexHeight, IsRoad(hex), hex.m_GridType, IsHexAvailable(hex));
            error != Errors::None)
            return error;
        // The map entry must be gone before UpdateValueForHex runs, because the code takes its
        // tree from that map.
        --count(old);
        m_TreesInHex.erase(hex.m_MyKey);
        RemoveTreeModelFromHex(hex);
    }
    UpdateValueForHex(hex, 0);
    return Errors::None;
}

} // namespace Game
