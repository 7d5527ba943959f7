// Writes the sample creature as a glTF binary: a faceted body with two eyes, and the clips "Idle" (a bob) and
// "Turn" (a full turn while bobbing). Usage: orvandel-modelgen OUT.glb
#define TINYGLTF_IMPLEMENTATION
#include "engine/render/TinyGltf.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

struct Vec3
{
    float x, y, z;
};

Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(Vec3 a, float s)
{
    return {a.x * s, a.y * s, a.z * s};
}
Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 Normalize(Vec3 a)
{
    const float length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return a * (1.0f / length);
}

/// Appends raw floats or indices to the one buffer, four-byte aligned, and describes them as an accessor.
class Writer
{
public:
    explicit Writer(tinygltf::Model& model) : m_Model(model) { m_Model.buffers.emplace_back(); }

    int Add(const void* data, std::size_t bytes, std::size_t count, int componentType, int type, int target,
            std::vector<double> minimum = {}, std::vector<double> maximum = {})
    {
        auto& buffer = m_Model.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        view.target = target;
        const auto* p = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), p, p + bytes);
        while (buffer.size() % 4 != 0)
            buffer.push_back(0);
        m_Model.bufferViews.push_back(view);
        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(m_Model.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.count = count;
        accessor.type = type;
        accessor.minValues = std::move(minimum);
        accessor.maxValues = std::move(maximum);
        m_Model.accessors.push_back(accessor);
        return static_cast<int>(m_Model.accessors.size()) - 1;
    }

private:
    tinygltf::Model& m_Model;
};

/// An icosahedron split once, every face with its own vertices and normal so that the facets show under the toon
/// light; vertex colours darken towards the bottom.
int FacetedBall(tinygltf::Model& model, Writer& writer, const char* name, std::array<float, 4> color, Vec3 scale,
                int material)
{
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    const Vec3 v[12] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                        {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    const int faces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    std::vector<Vec3> positions, normals;
    std::vector<std::array<float, 4>> colors;
    std::vector<std::uint16_t> indices;
    auto emit = [&](Vec3 a, Vec3 b, Vec3 c)
    {
        // Counter-clockwise seen from outside, as glTF has it.
        const Vec3 corners[3] = {Normalize(a), Normalize(b), Normalize(c)};
        const Vec3 scaled[3] = {{corners[0].x * scale.x, corners[0].y * scale.y, corners[0].z * scale.z},
                                {corners[1].x * scale.x, corners[1].y * scale.y, corners[1].z * scale.z},
                                {corners[2].x * scale.x, corners[2].y * scale.y, corners[2].z * scale.z}};
        Vec3 normal = Normalize(Cross(scaled[2] - scaled[0], scaled[1] - scaled[0]));
        const Vec3 centre = (scaled[0] + scaled[1] + scaled[2]) * (1.0f / 3.0f);
        if (normal.x * centre.x + normal.y * centre.y + normal.z * centre.z < 0.0f)
            normal = normal * -1.0f;
        for (int i = 0; i < 3; ++i)
        {
            indices.push_back(static_cast<std::uint16_t>(positions.size()));
            positions.push_back(scaled[i]);
            normals.push_back(normal);
            const float shade = 0.85f + 0.15f * corners[i].y;
            colors.push_back({color[0] * shade, color[1] * shade, color[2] * shade, color[3]});
        }
    };
    for (const auto& f : faces)
    {
        const Vec3 a = v[f[0]], b = v[f[1]], c = v[f[2]];
        const Vec3 ab = (a + b) * 0.5f, bc = (b + c) * 0.5f, ca = (c + a) * 0.5f;
        emit(a, ab, ca);
        emit(ab, b, bc);
        emit(ca, bc, c);
        emit(ab, bc, ca);
    }
    const std::size_t n = positions.size();
    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] =
        writer.Add(positions.data(), n * sizeof(Vec3), n, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                   TINYGLTF_TARGET_ARRAY_BUFFER, {-scale.x, -scale.y, -scale.z}, {scale.x, scale.y, scale.z});
    primitive.attributes["NORMAL"] = writer.Add(normals.data(), n * sizeof(Vec3), n, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.attributes["COLOR_0"] = writer.Add(colors.data(), n * sizeof(float) * 4, n, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                 TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.indices =
        writer.Add(indices.data(), indices.size() * sizeof(std::uint16_t), indices.size(),
                   TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    primitive.material = material;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh mesh;
    mesh.name = name;
    mesh.primitives.push_back(primitive);
    model.meshes.push_back(mesh);
    return static_cast<int>(model.meshes.size()) - 1;
}

int AddNode(tinygltf::Model& model, const char* name, int mesh, Vec3 position, int parent = -1)
{
    tinygltf::Node node;
    node.name = name;
    node.mesh = mesh;
    if (position.x != 0.0f || position.y != 0.0f || position.z != 0.0f)
        node.translation = {position.x, position.y, position.z};
    model.nodes.push_back(node);
    const int index = static_cast<int>(model.nodes.size()) - 1;
    if (parent >= 0)
        model.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    return index;
}

int AddMaterial(tinygltf::Model& model, const char* name)
{
    tinygltf::Material material;
    material.name = name; // "Toon" in the name picks the toon shader
    material.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, 1.0};
    model.materials.push_back(material);
    return static_cast<int>(model.materials.size()) - 1;
}

/// One linear channel on a node: times and values (3 floats for translation, 4 for rotation).
void AddChannel(Writer& writer, tinygltf::Animation& animation, int node, const char* path,
                const std::vector<float>& times, const std::vector<float>& values)
{
    const bool rotation = std::strcmp(path, "rotation") == 0;
    tinygltf::AnimationSampler sampler;
    sampler.input = writer.Add(times.data(), times.size() * sizeof(float), times.size(), TINYGLTF_COMPONENT_TYPE_FLOAT,
                               TINYGLTF_TYPE_SCALAR, 0, {times.front()}, {times.back()});
    sampler.output = writer.Add(values.data(), values.size() * sizeof(float), times.size(),
                                TINYGLTF_COMPONENT_TYPE_FLOAT, rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, 0);
    sampler.interpolation = "LINEAR";
    animation.samplers.push_back(sampler);
    tinygltf::AnimationChannel channel;
    channel.sampler = static_cast<int>(animation.samplers.size()) - 1;
    channel.target_node = node;
    channel.target_path = path;
    animation.channels.push_back(channel);
}

/// A bob of height over period seconds, sampled finely enough to look round.
void Bob(std::vector<float>& times, std::vector<float>& values, float period, float height, int cycles)
{
    const int steps = 16 * cycles;
    for (int i = 0; i <= steps; ++i)
    {
        const float time = period * cycles * static_cast<float>(i) / static_cast<float>(steps);
        times.push_back(time);
        values.insert(values.end(), {0.0f, height * std::sin(time / period * 6.2831853f), 0.0f});
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: orvandel-modelgen OUT.glb\n");
        return 2;
    }
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "orvandel-modelgen";
    Writer writer(model);

    const int skin = AddMaterial(model, "CreatureToon");
    const int eyes = AddMaterial(model, "EyeToon");
    const int body = FacetedBall(model, writer, "Body", {0.94f, 0.35f, 0.18f, 1.0f}, {1.0f, 0.9f, 1.0f}, skin);
    const int eye = FacetedBall(model, writer, "Eye", {1.0f, 1.0f, 1.0f, 1.0f}, {0.28f, 0.28f, 0.28f}, eyes);
    const int pupil = FacetedBall(model, writer, "Pupil", {0.08f, 0.06f, 0.2f, 1.0f}, {0.14f, 0.14f, 0.14f}, eyes);

    const int bodyNode = AddNode(model, "Body", body, {0, 0, 0});
    for (float side : {-1.0f, 1.0f})
    {
        const int eyeNode =
            AddNode(model, side < 0 ? "EyeLeft" : "EyeRight", eye, {0.36f * side, 0.3f, -0.78f}, bodyNode);
        AddNode(model, "Pupil", pupil, {0.0f, 0.0f, -0.2f}, eyeNode);
    }
    tinygltf::Scene scene;
    scene.name = "Creature";
    scene.nodes = {bodyNode};
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    tinygltf::Animation idle;
    idle.name = "Idle";
    std::vector<float> times, values;
    Bob(times, values, 2.0f, 0.15f, 1);
    AddChannel(writer, idle, bodyNode, "translation", times, values);
    model.animations.push_back(idle);

    // A full turn about the up axis in eight seconds while bobbing four times.
    tinygltf::Animation turn;
    turn.name = "Turn";
    times.clear();
    values.clear();
    Bob(times, values, 2.0f, 0.15f, 4);
    AddChannel(writer, turn, bodyNode, "translation", times, values);
    std::vector<float> turnTimes, turnValues;
    for (int i = 0; i <= 8; ++i)
    {
        const float half = 3.14159265f * static_cast<float>(i) / 8.0f; // half of the angle, up to a full turn
        turnTimes.push_back(static_cast<float>(i));
        turnValues.insert(turnValues.end(), {0.0f, std::sin(half), 0.0f, std::cos(half)});
    }
    AddChannel(writer, turn, bodyNode, "rotation", turnTimes, turnValues);
    model.animations.push_back(turn);

    tinygltf::TinyGLTF gltf;
    if (!gltf.WriteGltfSceneToFile(&model, argv[1], false, true, false, true))
    {
        std::fprintf(stderr, "orvandel-modelgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
