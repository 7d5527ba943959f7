/*
 * Keeps triangle data in main memory and mirrors it to OpenGL ES buffers when it is drawn. Setters
 * replace one array and raise its dirty flag without touching GL; Draw checks the sub-mesh, then
 * Upload sends the flagged arrays and joins the index lists of the sub-meshes in one buffer. Array
 * lengths are compared at upload rather than in the setters, so arrays may be set in any order. GL
 * names are tied to the context generation they were made in, and a new context causes a full
 * upload from the arrays in memory.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlState.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <glm/geometric.hpp>

namespace Engine
{

namespace
{

/// Components per vertex of each attribute, and the value a missing one reads.
constexpr int COMPONENTS[] = {3, 3, 4, 2, 2, 2, 2};
// Rows follow the Attribute enum, as do the entries of COMPONENTS, so both tables need a new entry
// at the same place when an attribute is added.
constexpr float MISSING[][4] = {{0, 0, 0, 1}, {0, 1, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0},
                                {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};

} // namespace

Mesh::~Mesh()
{
    ReleaseGl();
}

// Dirty flags and GL names are not copied: the copy starts without a vertex array, so its first
// Upload marks everything dirty by itself. Bounds are copied rather than recomputed, which keeps a
// SetBounds override.
std::shared_ptr<Mesh> Mesh::Clone() const
{
    auto copy = std::make_shared<Mesh>(m_Name);
    copy->m_Positions = m_Positions;
    copy->m_Normals = m_Normals;
    copy->m_Colors = m_Colors;
    copy->m_UVs = m_UVs;
    copy->m_SubMeshes = m_SubMeshes;
    copy->m_Bounds = m_Bounds;
    return copy;
}

// Replaces bounds given earlier through SetBounds, so an override has to come after this call.
void Mesh::SetPositions(std::vector<glm::vec3> positions)
{
    m_Positions = std::move(positions);
    m_Dirty[POSITION] = true;
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals)
{
    m_Normals = std::move(normals);
    m_Dirty[NORMAL] = true;
}

void Mesh::SetColors(std::vector<glm::vec4> colors)
{
    m_Colors = std::move(colors);
    m_Dirty[COLOR] = true;
}

void Mesh::SetUVs(int set, std::vector<glm::vec2> uvs)
{
    if (set < 0 || set >= UV_SETS)
    {
        Log::Error("Mesh {}: there is no texture-coordinate set {}", m_Name, set);
        return;
    }
    m_UVs[set] = std::move(uvs);
    m_Dirty[UV0 + set] = true;
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices, int subMesh)
{
    if (subMesh < 0)
        return;
    // Growing may leave empty sub-meshes: index 2 on a new mesh gives three, and Draw returns
    // false for 0 and 1 until they get indices.
    if (subMesh >= SubMeshCount())
        m_SubMeshes.resize(subMesh + 1);
    SubMesh& s = m_SubMeshes[subMesh];
    s.indices = std::move(indices);
    // Cached so that Draw can check the whole list with one comparison.
    s.maxIndex = s.indices.empty() ? 0 : *std::max_element(s.indices.begin(), s.indices.end());
    m_IndicesDirty = true;
}

void Mesh::SetSubMeshCount(int count)
{
    m_SubMeshes.resize(std::max(count, 1));
    m_IndicesDirty = true;
}

void Mesh::Clear()
{
    m_Positions.clear();
    m_Normals.clear();
    m_Colors.clear();
    for (auto& uv : m_UVs)
        uv.clear();
    m_SubMeshes.assign(1, SubMesh{});
    m_Bounds = {};
    m_Dirty.fill(true);
    m_IndicesDirty = true;
}

void Mesh::RecalculateBounds()
{
    m_Bounds = Bounds::FromPoints(m_Positions);
}

// Sums face normals at each vertex and then normalises, so triangles that share an index blend,
// while vertices duplicated at a seam stay separate.
void Mesh::RecalculateNormals()
{
    std::vector<glm::vec3> normals(m_Positions.size(), glm::vec3(0.0f));
    for (const SubMesh& s : m_SubMeshes)
    {
        if (s.maxIndex >= m_Positions.size() && !s.indices.empty())
            continue;
        for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3)
        {
            const std::uint32_t a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            // The cross product's length is twice the area: larger faces weigh more.
            const glm::vec3 n = glm::cross(m_Positions[b] - m_Positions[a], m_Positions[c] - m_Positions[a]);
            normals[a] += n, normals[b] += n, normals[c] += n;
        }
    }
    for (glm::vec3& n : normals)
    {
        // A vertex in no triangle, or only in degenerate ones, has a sum near zero; it gets the up
        // vector instead of a division by zero.
        const float length = glm::length(n);
        n = length > 1e-20f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    SetNormals(std::move(normals));
}

std::size_t Mesh::AttributeSize(int attribute) const
{
    switch (attribute)
    {
    case POSITION:
        return m_Positions.size();
    case NORMAL:
        return m_Normals.size();
    case COLOR:
        return m_Colors.size();
    default:
        return m_UVs[attribute - UV0].size();
    }
}

const void* Mesh::AttributeData(int attribute) const
{
    switch (attribute)
    {
    case POSITION:
        return m_Positions.data();
    case NORMAL:
        return m_Normals.data();
    case COLOR:
        return m_Colors.data();
    default:
        return m_UVs[attribute - UV0].data();
    }
}

void Mesh::ReleaseGl()
{
    // Names from a lost context are only forgotten: in the new context the same numbers may belong
    // to other objects.
    if (m_Vao && GlContext::IsCurrent(m_Generation))
    {
        glDeleteVertexArrays(1, &m_Vao);
        for (unsigned buffer : m_Buffers)
            if (buffer)
                glDeleteBuffers(1, &buffer);
        if (m_IndexBuffer)
            glDeleteBuffers(1, &m_IndexBuffer);
    }
    m_Vao = 0;
    m_Buffers.fill(0);
    m_IndexBuffer = 0;
}

void Mesh::Upload()
{
    if (!GlContext::IsCurrent(m_Generation))
    {
        // Made in an earlier context (or never): start again.
        ReleaseGl();
        m_Dirty.fill(true);
        m_IndicesDirty = true;
    }
    // The first fill uses GL_STATIC_DRAW; a change after it sets m_Changing for good, and later
    // fills use GL_DYNAMIC_DRAW.
    if (!m_Vao)
    {
        glGenVertexArrays(1, &m_Vao);
        glGenBuffers(ATTRIBUTES, m_Buffers.data());
        glGenBuffers(1, &m_IndexBuffer);
        m_Generation = GlContext::Generation();
    }
    else if (m_IndicesDirty || std::find(m_Dirty.begin(), m_Dirty.end(), true) != m_Dirty.end())
        m_Changing = true; // changed after its first draw: an animated mesh, refilled again and again
    // Bound even when nothing is dirty, because Draw relies on it. The attribute pointers and the
    // index buffer binding below are recorded in this vertex array.
    GlState::BindVertexArray(m_Vao);
    const std::size_t vertices = m_Positions.size();
    for (int a = 0; a < ATTRIBUTES; ++a)
    {
        // New positions may make an ignored array fit again: then everything goes up afresh.
        const bool dirty = m_Dirty[a] || m_Dirty[POSITION];
        if (!dirty)
            continue;
        const std::size_t size = AttributeSize(a);
        // With 100 normals, 120 positions make the normals absent; setting 100 positions later
        // makes them present again.
        const bool present = size > 0 && size == vertices;
        if (size > 0 && size != vertices && !m_Warned)
        {
            Log::Error("Mesh {}: attribute {} has {} entries for {} vertices and is ignored", m_Name, a, size,
                       vertices);
            m_Warned = true;
        }
        m_Present[a] = present;
        if (present)
        {
            glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[a]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size * COMPONENTS[a] * sizeof(float)),
                         AttributeData(a), m_Changing ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
            glVertexAttribPointer(static_cast<GLuint>(a), COMPONENTS[a], GL_FLOAT, GL_FALSE, 0, nullptr);
        }
        if (present)
            glEnableVertexAttribArray(static_cast<GLuint>(a));
        else
            glDisableVertexAttribArray(static_cast<GLuint>(a));
    }
    m_Dirty.fill(false);

    if (m_IndicesDirty)
    {
        std::size_t total = 0;
        for (SubMesh& s : m_SubMeshes)
        {
            // Counted in indices, not bytes: lists of 6 and 3 indices get offsets 0 and 6.
            s.offset = total;
            total += s.indices.size();
        }
        std::vector<std::uint32_t> all;
        all.reserve(total);
        for (const SubMesh& s : m_SubMeshes)
            all.insert(all.end(), s.indices.begin(), s.indices.end());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(std::uint32_t)), all.data(),
                     m_Changing ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
        m_IndicesDirty = false;
    }
}

bool Mesh::Draw(int subMesh)
{
    if (subMesh < 0 || subMesh >= SubMeshCount() || m_Positions.empty())
        return false;
    const SubMesh& s = m_SubMeshes[subMesh];
    if (s.indices.size() < 3)
        return false;
    if (s.maxIndex >= m_Positions.size())
    {
        if (!m_Warned)
            Log::Error("Mesh {}: sub-mesh {} indexes vertex {} of {} and is not drawn", m_Name, subMesh, s.maxIndex,
                       m_Positions.size());
        m_Warned = true;
        return false;
    }
    // Must come before the draw reads s.offset and m_Present, which Upload fills in. It does not
    // resize the sub-mesh list, so s stays valid.
    Upload();
    // Missing arrays read a constant, which is context state rather than the vertex array's.
    for (int a = 0; a < ATTRIBUTES; ++a)
        if (!m_Present[a])
            glVertexAttrib4fv(static_cast<GLuint>(a), MISSING[a]);
    // An incomplete last triangle is dropped: 8 indices draw 6.
    const GLsizei count = static_cast<GLsizei>(s.indices.size() / 3 * 3);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(s.offset * sizeof(std::uint32_t)));
    GlContext::CountDraw(count);
    return true;
}

} // namespace Engine
