#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/io/Files.h"
#include "planet/grid/HexGridSphere.h"
#include "planet/surface/SurfaceMesh.h"
#include "planet/surface/TerrainAtlas.h"

#include <array>
#include <filesystem>
#include <glm/vec2.hpp>
#include <list>
#include <memory>
#include <optional>
#include <set>

namespace Engine
{
class Component;
class Mesh;
} // namespace Engine

namespace Game
{
class PlanetFileWriter;

/// The planet of the game: every cell is a top of its own, shrunk toward its grid vertex, and the band between the
/// tops is closed by one skirt quad per shared side and one triangle per grid corner. The faces share their corner
/// positions in vertex groups, so a raised top turns the band around it into walls without a rebuild. All of it is
/// one mesh with four texture-coordinate sets: three into the terrain atlas, one into the connection atlas.
class HexGridSphereWithSkirts : public HexGridSphere
{
public:
    enum class HexConnectionType : std::int32_t
    {
        Open = 0,
        Closed = 1,
        Road = 2,
    };

    using ConnectionTextureType = TerrainAtlas::ConnectionTextureType;

    struct PointInfoSkirt : PointInfo
    {
        /// The key of each corner, taken before the top was shrunk: the key of that corner's record.
        std::vector<std::int32_t> m_PointsKeys;
        /// Per corner, the texture-space step from the top's corner toward the band on its left and its right.
        std::array<glm::vec2, HexPointsCount> m_LeftNeighboursUV{};
        std::array<glm::vec2, HexPointsCount> m_RightNeighboursUV{};
        std::int32_t m_StartVertIndex = 0;
        std::int32_t m_HexHeight = 0;
        GridType m_GridType = GridType::Grass;
        /// The neighbour across side i, which runs from corner i to corner i + 1 (the last back to corner 0).
        std::vector<PointInfoSkirt*> m_ConnectedHex;
        std::vector<HexConnectionType> m_ConnectionTypes;
    };

    struct NeighbourInfo
    {
        PointInfoSkirt* m_Point = nullptr;
        std::int32_t m_PointIndex = 0;
    };

    /// One grid corner and the cells meeting at it, three on the closed sphere, counter-clockwise seen from outside.
    struct HexNeighbours : BasePointInfo
    {
        std::vector<NeighbourInfo> m_List;
        /// The far ends of the sides this corner was offered while the quads were built.
        std::vector<std::int32_t> m_ConnectedPoints;
        std::int32_t m_StartVertIndex = 0;
        /// First vertex of the quad built here on the first cell's left or right side; 0 when none was built.
        std::int32_t m_StartVertIndexLeft = 0;
        std::int32_t m_StartVertIndexRight = 0;
    };

    /// The two corner records at the ends of one grid side.
    struct EdgeNeighbours : BasePointInfo
    {
        HexNeighbours* m_N1 = nullptr;
        HexNeighbours* m_N2 = nullptr;
    };

    /// A stored path shares its key list with whoever stored it, so later changes to the list show here.
    struct PathInfo
    {
        std::shared_ptr<std::vector<std::int32_t>> m_Path;
    };

    static constexpr std::int32_t VersionNumber = 7;
    static constexpr float m_SmallHexSize = 0.8f;
    static constexpr std::int32_t TexturesCountX = 3;
    static constexpr std::int32_t TexturesCountY = 3;
    static constexpr float AnimationTime = 0.1f;

    HexGridSphereWithSkirts();
    ~HexGridSphereWithSkirts() override;

    PointInfoSkirt* GetSkirtHex(std::int32_t key) const { return static_cast<PointInfoSkirt*>(GetHexForKey(key)); }
    const HexNeighbours* GetHexTiangle(std::int32_t key) const;
    HexNeighbours* GetHexTiangle(std::int32_t key);
    /// Corner keys in the order the corner table was filled.
    const std::vector<std::int32_t>& CornerOrder() const { return m_CornerOrder; }
    /// The up direction at a point of the planet; the flat fields answer their fixed axis.
    virtual glm::vec3 GetVectorUp(const glm::vec3& pos) const { return Normalized(pos); }

    // Mesh (the buffers, their upload and the normals).
    SurfaceMesh& Surface() { return m_Surface; }
    const SurfaceMesh& Surface() const { return m_Surface; }
    /// The planet's mesh, made by the build; the scene gives it to the planet object's renderer.
    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return m_MyMesh; }
    /// Full normals, then every array to the mesh.
    virtual void ApplyMeshData();
    /// Positions and the four texture-coordinate sets to the mesh.
    void ApplyVertexData();
    /// ApplyMeshData on the cached arrays, for a host that builds without drawing.
    void ApplyMeshForServer() { ApplyMeshData(); }
    void RecalculateNormals();
    /// The cheap normals at a cell's corners; the caller uploads them.
    void CalculateNormals(const PointInfoSkirt& sk);
    void UploadPositions();
    void UploadNormals();
    void UploadUVs(int set);
    /// The groups at a cell's corners, found by the build-time top corners; a corner without a group is skipped.
    template <class F>
    void ForEachCornerGroup(const PointInfoSkirt& sk, F&& f) const
    {
        for (const glm::vec3& corner : sk.m_PointsAround)
            if (const SurfaceMesh::VertexGroup* group = m_Surface.GroupAt(corner))
                f(*group);
    }
    void UpdateRealCenterPoint(PointInfoSkirt& hex, bool updateTriangles, std::int32_t index);
    void UpdateTriangleAtIndex(PointInfoSkirt& hex, std::int32_t index);
    void UpdateTriangle(HexNeighbours& nei);

    // Texturing of tops, quads and corner triangles.
    void ApplyTextureToHex(PointInfoSkirt& hex, GridType type, std::vector<glm::vec2>& uvs,
                           const std::vector<glm::vec3>& verts, bool calcLR);
    void ApplyTextureToHex(PointInfoSkirt& hex, std::int32_t tx, std::int32_t ty, std::vector<glm::vec2>& uvs,
                           const std::vector<glm::vec3>& verts, bool calcLR);
    /// A top's fourth set: the seeded variation tile of a Grass or Mountain top, else the plain point.
    void ApplySolidTexture(std::vector<glm::vec2>& uvs, const PointInfoSkirt& hex, std::int32_t rotation);
    /// Chooses and writes a quad's mask between two cells; true when it was written mirrored.
    bool ApplyConnectionTexture(std::vector<glm::vec2>& uvs, std::int32_t ind, const PointInfoSkirt& leftGridHex,
                                const PointInfoSkirt& rightGridHex) const;
    /// The Road mask, or the Default one when only `runtime` holds; nothing when neither.
    void ApplyConnectionTexture(std::vector<glm::vec2>& uvs, std::int32_t ind, bool road, bool runtime) const;
    std::int32_t ApplyConnectionTriangle(std::vector<glm::vec2>& uvs, std::int32_t ind, const PointInfoSkirt& g1Hex,
                                         const PointInfoSkirt& g2Hex, const PointInfoSkirt& g3Hex) const;
    void UpdateSkirtTriangle(std::int32_t ind, const HexNeighbours& nei, std::int32_t rotation);
    void UpdateSkirtLeft(std::int32_t ind, const HexNeighbours& nei, bool inverse);
    void UpdateSkirtRight(std::int32_t ind, const HexNeighbours& nei, bool inverse);
    static bool CheckDifferentHeigths(const PointInfoSkirt& g1Hex, const PointInfoSkirt& g2Hex,
                                      const PointInfoSkirt& g3Hex, float& tx, float& ty, std::int32_t& rotation);
    static bool IsTopTextureGoodForDifferentHeights(const PointInfoSkirt& sk);
    static bool IsMountainTexture(const PointInfoSkirt& sk);
    static bool CanChangeMountainAndGrass(const PointInfoSkirt&) { return false; }
    /// Sets the kind and rewrites the top's first set; with `update` also the faces around the cell, and with
    /// `update2` as well the upload.
    void ChangeGridType(PointInfoSkirt& sk, GridType newType, bool update, bool update2);
    void ChangeTexture(PointInfo* info, GridType type);
    void ReturnTexture(PointInfo* info);
    /// Re-textures the corner triangle and the quads built at one corner record.
    void UpdateCornerFaces(const HexNeighbours& nei, const PointInfoSkirt* onlyTouching);

    // Heights: a cell's top moves radially by its corner groups, so the band around it becomes walls and slopes.
    /// How far one height step raises a top: half an edge length. The flat fields push and pull by it too.
    static constexpr float PushPower = 0.5f;
    /// The radial scale of a top at a height.
    float GetScaleFromHeight(std::int32_t height) const;
    /// Where a top's point stands at a height: on the sphere along its own direction; a flat field raises it along
    /// its up axis instead.
    virtual glm::vec3 GetPointAtHeight(const glm::vec3& point, std::int32_t height) const;
    /// A cell's real centre moved from one height to another.
    virtual glm::vec3 MoveCenterToHeight(const glm::vec3& center, std::int32_t from, std::int32_t to) const;
    static GridType GetGridTypeForHeight(std::int32_t height);
    /// Sets a cell's height at once. With `update` the kind follows the height (Mountain unless 0) and the positions,
    /// texture sets and normals are uploaded; with `optimized` the real centre, the corners' records and the
    /// neighbours' normals are left alone. Anything but a cell record is ignored.
    void SetHeight(BasePointInfo* info, std::int32_t height, bool update, bool optimized);
    /// Raises or lowers a cell by `height` steps.
    void ApplyChanges(BasePointInfo* info, std::int32_t height, bool update, bool optimized);
    /// Stores a height without moving anything.
    static void SaveNewHeight(PointInfoSkirt& sk, std::int32_t height) { sk.m_HexHeight = height; }
    /// One height for many cells, uploaded once.
    void ChangeHeight(const std::vector<PointInfoSkirt*>& cells, std::int32_t height);
    /// Adds `height` steps to a cell at once and moves its top there over AnimationTime, overshooting on the way.
    void ChangeHeightWithAnimation(BasePointInfo* info, std::int32_t height);
    /// One height for many cells, animated together.
    void ChangeHeightWithAnimation(const std::vector<PointInfoSkirt*>& cells, std::int32_t height);
    /// Puts every corner of the cells at the planet's centre; heights, kinds and normals stay.
    void MakeZeroCells(const std::vector<PointInfoSkirt*>& cells, bool apply);
    void MakeZeroCells(const std::vector<std::int32_t>& keys, bool apply);
    /// Puts the corners of every raised or sunken cell at its height plus a random step between -0.175 and 0.525.
    virtual void RandomizeHeigths();
    /// Puts the corners of every raised or sunken cell exactly at its height.
    virtual void NormalizeHeights();
    /// Moves a cell's corner groups in `verts` outward by `power`; the distance of the last corner moved, or 0.
    virtual float ChangeHexHeight(const PointInfoSkirt& sk, std::vector<glm::vec3>& verts, float power);
    /// Pushes (power above 0) or pulls a cell, a grid corner or a grid side by `power` edge lengths.
    void ApplyChanges(BasePointInfo* info, float power, bool update);
    /// Shakes the cells, the first of each pair and then the others, by `amplitude` world units.
    void ShakeGround(std::vector<PointInfoSkirt*> cells, float duration, float speed, float amplitude);
    /// The component whose routines run the animations; the game's routine host when none is set.
    void SetRoutineHost(Engine::Component* host);

    // Roads, road pieces, masks and paths.
    bool IsRoad(std::int32_t key) const { return m_Roads.count(key) != 0; }
    bool IsRoad(const PointInfoSkirt& sk) const { return IsRoad(sk.m_MyKey); }
    /// Switches a hexagon's road and redraws the pieces and quad masks around it into `uvs4`, or into the cached set
    /// with an upload when `uvs4` is null. `runtime` resets the quads where a road ends. Pentagons never carry road.
    virtual void ChangeRoad(PointInfo* info, std::vector<glm::vec2>* uvs4, bool runtime);
    void ChangeMyNeighborsState(PointInfoSkirt& sk, HexConnectionType state, std::vector<glm::vec2>& uvs4);
    void ApplyRoadTextureToHex(const PointInfoSkirt& hex, std::vector<glm::vec2>& uvs4);
    /// Appends the cells of the road that leaves `key` away from `lastKey`, up to a road end or a junction. Stops
    /// before coming back to the start or to a cell already listed, so a closed ring ends; appends nothing when no
    /// first step exists.
    void GetRoad(std::vector<std::int32_t>& road, std::int32_t key, std::int32_t lastKey) const;
    /// Extends `start` (its first element the start cell) by a shortest road path to `endPoint`.
    void FindPathBetweenPoints(std::vector<std::int32_t>& start, std::int32_t endPoint) const;
    /// Stores the list itself; storing it twice keeps two entries.
    void AddPath(std::shared_ptr<std::vector<std::int32_t>> path);
    /// Drops the first entry that holds this very list; a list never stored changes nothing.
    void RemovePath(const std::vector<std::int32_t>& path);
    const std::list<PathInfo>& AllPaths() const { return m_AllPaths; }
    /// The cell, grid corner or grid side nearest to a point of the scaled planet.
    const BasePointInfo* GetClosestPoint(const glm::vec3& p, bool searchEdges);
    void ApplyNewMaskOnHex(PointInfoSkirt& point, std::int32_t tx, std::int32_t ty, GridType secondTexture,
                           GridType thirdTexture, std::int32_t rotation, bool updateInstantly);
    void RemoveMaskFromHex(std::int32_t key, std::int32_t rotation);
    void ApplyNewMaskOnHexAsTexture(std::int32_t key, GridType type);
    void UpdateAllMasks();

    // Authoring export (HexGridSkirtExport.cpp).
    /// The layout version written into "PlanetNew.json".
    std::int32_t m_Version = 5;
    /// Writes "PlanetTest2.txt" (the binary planet), "PlanetNew.json" and "Landscape.txt" (the cell codes) into
    /// folder/Resources, each file replaced whole. The first failure ends the export and is returned.
    virtual Engine::FileStatus SaveToFile(const std::filesystem::path& folder);
    /// The cell codes in ascending key order, tree cells numbered 1 to 20 over and over as they are met.
    std::vector<std::int32_t> ExportCellCodes() const;
    /// The binary planet file's bytes.
    std::string ExportBinaryPlanet() const;
    /// A cell's top vertices, one per corner, into verts from index 0.
    void SaveVerticesForHex(const PointInfoSkirt& point, std::vector<glm::vec3>& verts) const;
    /// The three top vertices at a corner record, twice, into a six-entry array.
    void SaveVerticesForHex(const HexNeighbours& nei, std::vector<glm::vec3>& verts) const;
    /// The top corner of a cell nearest to p (the lower index on a tie), its position into closestPoint.
    std::int32_t GetClosestVerticeIndex(const PointInfoSkirt& point, const glm::vec3& p, glm::vec3& closestPoint) const;

protected:
    /// The end both planet files share: main house and mine, roads, open and tree cells, and the paths.
    void WritePlacesAndPaths(PlanetFileWriter& out) const;
    std::unique_ptr<PointInfo> CreatePointInfo() override { return std::make_unique<PointInfoSkirt>(); }
    void CreateHexes() override;
    void FindNeighbours();
    void CreateSmallHexes();
    /// Joins the two cells along a corner record's left or right quad, both ways, as open sides.
    void LinkSide(const HexNeighbours& nei, bool left);
    /// A road cell of a grid without mesh arrays: it joins the road set and its sides toward road cells are set, but
    /// nothing is textured.
    void AddRoadWithoutMesh(PointInfoSkirt& cell);
    /// Moves one corner group of a pushed grid corner by `power` along the grid's up direction: outward from the
    /// centre on the planet.
    virtual void PushCornerGroup(const SurfaceMesh::VertexGroup& group, float power);
    virtual void SortSmallTriangles();
    virtual void CreateMeshes();
    void UploadIndices();

    std::unordered_map<std::int32_t, HexNeighbours> m_HexNeighbours;
    std::vector<std::int32_t> m_CornerOrder;
    std::set<std::int32_t> m_Roads;
    std::list<PathInfo> m_AllPaths;
    EdgeNeighbours m_EdgeNeighbours;
    SurfaceMesh m_Surface;
    std::shared_ptr<Engine::Mesh> m_MyMesh;

private:
    /// Tells the animations whether the grid they move still exists.
    struct LifeToken
    {
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        ~LifeToken() { *alive = false; }
    };
    std::vector<std::int32_t> CornerVertices(const PointInfoSkirt& sk) const;
    void StartAnimation(Engine::Routine routine);
    /// Puts every corner of the raised or sunken cells at its height plus `jitter()` steps.
    void PlaceRaisedCorners(const std::function<float()>& jitter);
    void PushCornerRecord(const HexNeighbours& nei, float power);
    Engine::Routine AnimateIncHeight(PointInfoSkirt* sk, std::vector<std::int32_t> verts, std::int32_t newH);
    Engine::Routine AnimateIncHeight(std::vector<std::int32_t> verts, std::int32_t newH,
                                     std::vector<PointInfoSkirt*> cells);
    Engine::Routine AnimateShaking(std::vector<std::int32_t> verts, float duration, float speed, float amplitude);
    Engine::Routine ShakeGroundRoutine(std::vector<PointInfoSkirt*> cells, float duration, float speed,
                                       float amplitude);

    LifeToken m_Life;
    Engine::Handle<Engine::Component> m_RoutineHost;

    struct Quad
    {
        PointInfoSkirt* first;
        std::int32_t firstCorner;
        std::int32_t firstOther;
        PointInfoSkirt* second;
        std::int32_t secondCorner;
        std::int32_t secondOther;
    };
    /// The left (first and second cell) or right (first and third cell) quad of a corner, none on an open border.
    static std::optional<Quad> QuadAt(const HexNeighbours& nei, bool left);
    void UpdateSkirtQuad(std::int32_t ind, const Quad& quad, bool left, bool inverse);
    const std::vector<glm::vec2>& TopUVs() const { return m_Surface.m_CachedUVs; }
};

} // namespace Game
