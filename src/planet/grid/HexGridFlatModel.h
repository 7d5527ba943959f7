#pragma once

#include "planet/grid/HexGridFlat.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Game
{

class PlanetFileReader;

/// A flat field built from a binary scene file ("Scene_Test.txt" in the writable storage folder): the file names
/// the cells that exist, their kinds, heights, roads and trees, and adds buildings and special points per cell. A
/// file whose vertex count fits the field fills the records only (its object draws the stored mesh and is switched
/// off); another is read over a mesh built afresh. A file that does not fit or ends early is refused and the field
/// never reports ready.
class HexGridFlatModel : public HexGridFlat
{
public:
    enum class SpecialPointType : std::int32_t
    {
        None = 0,
        Team_Respawn = 1,
        Boss_Respawn = 2,
        Goblin_Base = 3,
        Station_Start = 4,
        Station_Finish = 5,
        Train_Cart = 6,
        Flag = 7,
    };
    enum class BuildingType : std::int32_t
    {
        None = 0,
        Count = 1,
    };
    struct HouseType
    {
        std::int32_t m_Level = 0;
        SpecialPointType m_Type = SpecialPointType::None;
    };
    struct HexBuildingType
    {
        std::int32_t m_MobTag = 0;
        BuildingType m_Type = BuildingType::None;
    };

    /// Height steps of the second loading path.
    static constexpr float PushPower = 0.5f;

    HexGridFlatModel();
    ~HexGridFlatModel() override;

    /// The scene file; the storage folder's "Scene_Test.txt" unless set.
    std::filesystem::path m_ScenePath;
    std::map<std::int32_t, HouseType> m_AllPoints;
    std::map<std::int32_t, HexBuildingType> m_AllHouses;
    std::int32_t version = 0;

    /// Reads the scene file into memory, its version and its zone; false, logged, when it cannot be read.
    bool OpenFileForReading();
    void CloseFile();
    void CreateFlatHexes() override;
    /// The second loading path, over a mesh of the field's own.
    void CreateMeshes2(std::int32_t vertsCount);
    void ChangeRoad(PointInfo* info, std::vector<glm::vec2>* uvs4, bool runtime) override;
    /// The first loading path switches the scene object off: it shows the stored mesh instead.
    bool IsObjectActive() const { return m_ObjectActive; }
    bool IsLoaded() const { return m_Loaded; }

protected:
    void CreateMeshes() override;
    void SendReadyRequest() override;

private:
    /// Both paths: the cell records after the mesh; false after logging a count that does not fit.
    bool ReadCellCount();
    void ReadLists(bool withMesh);

    std::string m_Bytes;
    std::unique_ptr<PlanetFileReader> br;
    bool m_Loaded = false;
    bool m_ObjectActive = true;
};

constexpr std::array<std::string_view, 8> SPECIAL_POINT_TYPE_NAMES = {
    "None", "Team_Respawn", "Boss_Respawn", "Goblin_Base", "Station_Start", "Station_Finish", "Train_Cart", "Flag"};
constexpr std::array<std::string_view, 2> BUILDING_TYPE_NAMES = {"None", "Count"};
constexpr std::span<const std::string_view> EnumNames(HexGridFlatModel::SpecialPointType)
{
    return SPECIAL_POINT_TYPE_NAMES;
}
constexpr std::span<const std::string_view> EnumNames(HexGridFlatModel::BuildingType)
{
    return BUILDING_TYPE_NAMES;
}

} // namespace Game
