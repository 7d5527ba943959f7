#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine
{
class Mesh;
}

namespace Game
{

/// A geodesic grid of cells on the unit sphere: twelve pentagons, the rest hexagons. Every cell is addressed by the
/// integer key of its grid vertex; cells are kept in the order in which the subdivision first reaches them.
class HexGridSphere
{
public:
    enum class GridType : std::int32_t
    {
        Grass = 0,
        Mountain = 1,
        Snow = 2,
        Sand = 3,
        Dirt = 4,
        Water = 5,
        StonesOnGrass = 6,
        DarkGrass = 7,
        Mountain2 = 8,
        Count = 9,
    };

    struct BasePointInfo
    {
        virtual ~BasePointInfo() = default;
        glm::vec3 m_CenterPoint{0.0f};
        glm::vec3 m_RealCenterPoint{0.0f};
        std::int32_t m_MyKey = 0;
    };

    struct PointInfo : BasePointInfo
    {
        glm::vec3 m_NormalPoint{0.0f};
        std::vector<glm::vec3> m_PointsAround;
        std::int32_t PointsCount() const { return static_cast<std::int32_t>(m_PointsAround.size()); }
    };

    /// Cells in insertion order, looked up by key.
    class CellMap
    {
    public:
        PointInfo* Find(std::int32_t key) const;
        PointInfo& Insert(std::int32_t key, std::unique_ptr<PointInfo> cell);
        std::size_t Size() const { return m_Order.size(); }
        bool Empty() const { return m_Order.empty(); }
        const std::vector<PointInfo*>& InOrder() const { return m_Order; }
        void Clear();

    private:
        std::vector<std::unique_ptr<PointInfo>> m_Owned;
        std::vector<PointInfo*> m_Order;
        std::unordered_map<std::int32_t, PointInfo*> m_ByKey;
    };

    static constexpr std::int32_t HexPointsCount = 6;
    static constexpr std::int32_t Precision = 100;
    static constexpr std::int32_t Period = 1000;
    static constexpr std::int32_t MaxDepth = 5;
    static constexpr float MS3 = 1.7320508f;

    HexGridSphere();
    virtual ~HexGridSphere() = default;
    HexGridSphere(const HexGridSphere&) = delete;
    HexGridSphere& operator=(const HexGridSphere&) = delete;

    static std::int32_t GetKeyForVector(const glm::vec3& point);
    static glm::vec3 GetVectorFromKey(std::int32_t key);
    /// The ascending key list of a depth that some grid has built; throws when none has.
    static const std::vector<std::int32_t>& GetSortedKeys(std::int32_t depth);
    static bool isGridAllowed(GridType gtype);
    static float GetHeightForGrid(GridType type);
    /// Normalises, giving the zero vector for a length of 0.00001 or less.
    static glm::vec3 Normalized(const glm::vec3& v);

    /// Generates the cells, their centres and their corner order. Throws std::invalid_argument for a depth outside
    /// 0 to 5: above 5 keys collide, below 0 the subdivision never reaches a leaf.
    void BuildCells();
    /// The whole start-up: cells, then the mesh hook, then the ready report.
    void Build();
    /// The step run when the planet first becomes active: the build, once. A delayed planet waits instead.
    virtual void OnFirstActive();

    const CellMap& GetAllHexes() const { return m_Hexes; }
    PointInfo* GetHexForKey(std::int32_t key) const { return m_Hexes.Find(key); }
    const std::vector<std::int32_t>& GetSortedKeys() const { return GetSortedKeys(m_Depth); }
    bool AreHexesGenerated() const { return !m_Hexes.Empty(); }
    bool IsInitialized() const { return m_Initialized; }

    bool IsHexAvailable(const PointInfo& point) const { return IsHexAvailable(point.m_MyKey); }
    bool IsHexAvailable(std::int32_t key) const;
    bool ChangePointAvailability(const PointInfo& point);
    bool ChangeZone(const PointInfo& point);
    bool ChangeTreeAtPoint(const PointInfo& point);
    bool ChangeMainHousePoint(const PointInfo& point);
    bool ChangeMainMinePoint(const PointInfo& point);
    PointInfo* GetClosestAvailableCell(const PointInfo& hex) const;
    void IncGridCellsCount(GridType type);
    void DecGridCellsCount(GridType type);
    /// The lower corner of a ground type's tile in the plain mesh's atlas (three rows of four tiles).
    static glm::vec2 GetTranslateForGrid(GridType type);
    /// Logs one line per cell in map order: its running index and its key.
    void PrintAllHexes() const;
    /// Moves the seven plain-mesh vertices ind .. ind + 6 (one hexagon) outward by diff and uploads them.
    void MoveVertices(std::int32_t ind, float diff);
    /// The plain grid's mesh, made by its build; the skirted planet makes its own.
    const std::shared_ptr<Engine::Mesh>& GetPlainMesh() const { return m_PlainMesh; }

    std::int32_t m_Depth = 1;
    float m_PlanetRadius = 50.0f;
    /// Plain mesh only: random raised and sunken cells, and one picture per hexagon instead of atlas tiles.
    bool m_CreateDepth = true;
    bool m_OneTexture = false;
    std::int32_t m_Hexes5Count = 12;
    float m_Sphere_R = 0.0f;
    float m_Sphere_r = 0.0f;
    float m_Sphere_R5 = 0.0f;
    std::int32_t m_TotalCells = 0;
    std::int32_t m_CellsByGrid[static_cast<int>(GridType::Count)] = {};
    std::vector<std::int32_t> m_AvailableCells;
    std::vector<std::int32_t> m_AllZone;
    std::vector<std::int32_t> m_CellsWithTrees;
    std::int32_t m_MainHouse = 0;
    std::int32_t m_MainMine = 0;
    std::vector<std::function<void()>> m_ReadyCallback;
    std::vector<std::function<void()>> m_HexesReadyCallback;

protected:
    virtual std::unique_ptr<PointInfo> CreatePointInfo() { return std::make_unique<PointInfo>(); }
    /// Builds the mesh from the finished cells: here a plain mesh of flat tops, fanned down to the centre where a
    /// cell is raised or sunk.
    virtual void CreateHexes();
    virtual void SendReadyRequest();
    void HexesWereGenerated();

    CellMap m_Hexes;
    bool m_Initialized = false;
    bool m_Activated = false;
    std::shared_ptr<Engine::Mesh> m_PlainMesh;

private:
    void GenerateCells();
    void Subdivide(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, std::int32_t depth);
    void AddCorner(const glm::vec3& vertex, const glm::vec3& mid);
    void CalculateRealCenters();
    void SortCorners();

    static std::map<std::int32_t, std::vector<std::int32_t>>& SortedListsOfKeys();
};

/// Fires and drops a one-shot multicast callback.
void FireOnce(std::vector<std::function<void()>>& callbacks);

} // namespace Game
