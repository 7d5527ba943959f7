/*
 * Draws a rig into an RGBA picture with a small software rasterizer, tiles such pictures into one
 * sheet, and writes and reads them as PNG. Rendering first turns all vertices into view space and
 * measures the bounds, then fills an enlarged depth and colour buffer, and last averages it down
 * while adding backdrop, shadow and outline. Picture is what the functions share, with four bytes
 * per pixel, rows from the top and no padding. The stb implementations are compiled in this unit,
 * so another unit should include those headers without the implementation macros.
 */
#include "Portrait.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace ModelGen
{

namespace
{

// Each final pixel averages 3 x 3 = 9 samples, so memory and time grow with the square of this
// number.
constexpr int SUPERSAMPLE = 3;

// One sample of the enlarged frame. The infinite depth lets the first surface win, and part stays
// -1 where nothing was drawn, which is how the last pass recognizes the backdrop.
struct Fragment
{
    float depth = std::numeric_limits<float>::infinity();
    glm::vec3 color{0.0f};
    int part = -1;
};

} // namespace

Picture RenderPortrait(const Rig& rig, glm::vec4 backdrop, int size)
{
    // A three-quarter view from the front and a little above, fitted to the creature's bounds.
    const glm::mat4 view =
        glm::rotate(glm::rotate(glm::mat4(1.0f), glm::radians(12.0f), {1, 0, 0}), glm::radians(-28.0f), {0, 1, 0});
    const glm::vec3 toEye = glm::normalize(glm::vec3(glm::inverse(view) * glm::vec4(0, 0, 1, 0)));
    const glm::vec3 light = glm::normalize(glm::vec3(-0.4f, 0.85f, 0.6f));

    // Vertices are kept per node in view space, so the bounds can be known before anything is
    // drawn and the triangles need no second transform.
    std::vector<std::vector<glm::vec3>> placed(rig.nodes.size());
    glm::vec3 low(1e9f), high(-1e9f);
    for (std::size_t i = 0; i < rig.nodes.size(); ++i)
    {
        const glm::mat4 world = view * rig.World(static_cast<int>(i));
        for (const glm::vec3& p : rig.nodes[i].mesh.positions)
        {
            placed[i].push_back(glm::vec3(world * glm::vec4(p, 1.0f)));
            // Only toon surfaces count for the framing, so a wide ground shadow does not shrink
            // the creature. The rig needs toon vertices with some spread, or the extent below has
            // no usable value.
            if (rig.nodes[i].surface == Surface::Toon)
            {
                low = glm::min(low, placed[i].back());
                high = glm::max(high, placed[i].back());
            }
        }
    }
    const int n = size * SUPERSAMPLE;
    // The longer side sets the scale for both axes, so nothing is distorted, and the factor 1.16
    // leaves a margin: the creature fills at most 1 / 1.16, about 86%, of the frame.
    const float extent = std::max(high.x - low.x, high.y - low.y) * 1.16f;
    // Lowering the centre by 2% of the extent raises the creature in the picture, its middle
    // landing at 0.48 of the height.
    const glm::vec2 centre((low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f - extent * 0.02f);
    auto toScreen = [&](glm::vec3 p)
    {
        // Rows count downwards, hence the flipped y. Depth is -z, so smaller is nearer, and it
        // stays in the rig's units, which the outline test relies on.
        return glm::vec3((p.x - centre.x) / extent * static_cast<float>(n) + static_cast<float>(n) * 0.5f,
                         (centre.y - p.y) / extent * static_cast<float>(n) + static_cast<float>(n) * 0.5f, -p.z);
    };

    std::vector<Fragment> frame(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    // Shadows get their own buffer because they darken the backdrop and must neither hide parts
    // nor be outlined.
    std::vector<float> shadow(frame.size(), 0.0f);
    for (std::size_t i = 0; i < rig.nodes.size(); ++i)
    {
        const MeshData& mesh = rig.nodes[i].mesh;
        const glm::mat3 turn = glm::mat3(view * rig.World(static_cast<int>(i)));
        const bool isShadow = rig.nodes[i].surface == Surface::Shadow;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        {
            const std::uint16_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
            const glm::vec3 a = toScreen(placed[i][ia]), b = toScreen(placed[i][ib]), c = toScreen(placed[i][ic]);
            // Twice the signed area. The weights below are divided by it with its sign, so they
            // come out positive inside for either winding and triangles are drawn from both sides.
            // Slivers are skipped to avoid dividing by almost zero.
            const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (std::abs(area) < 1e-6f)
                continue;
            // Normal and colour come from the first vertex alone, so each triangle is shaded flat.
            const glm::vec3 normal = glm::normalize(turn * mesh.normals[ia]);
            // Toon ramp, then a rim where the surface turns away from the eye, on the lit side most.
            const float lit = glm::dot(normal, light);
            // The narrow range gives a nearly hard edge between light and shade: 0 stays dark,
            // 0.06 gives 0.5 and 0.12 is fully lit. Shaded areas keep 0.62 of the base colour plus
            // a bluish tint.
            const float ramp = glm::smoothstep(0.0f, 0.12f, lit);
            const glm::vec3 base = glm::vec3(mesh.colors[ia]);
            glm::vec3 color = base * (0.62f + 0.38f * ramp) + glm::vec3(0.05f, 0.04f, 0.1f) * (1.0f - ramp);
            const float rim = std::pow(1.0f - std::clamp(glm::dot(normal, toEye), 0.0f, 1.0f), 3.0f);
            color += glm::vec3(1.0f, 0.97f, 0.9f) * (rim * 0.45f * (0.35f + 0.65f * ramp));
            // Clipping the box to the frame keeps the buffer indices in range; a triangle wholly
            // outside gives an empty loop.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                {
                    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                    const float w0 = ((c.x - b.x) * (py - b.y) - (c.y - b.y) * (px - b.x)) / area;
                    const float w1 = ((a.x - c.x) * (py - c.y) - (a.y - c.y) * (px - c.x)) / area;
                    const float w2 = 1.0f - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0)
                        continue;
                    const std::size_t at =
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(n) + static_cast<std::size_t>(x);
                    if (isShadow)
                    {
                        const float alpha = w0 * mesh.colors[ia].a + w1 * mesh.colors[ib].a + w2 * mesh.colors[ic].a;
                        // Taking the maximum keeps overlapping shadow triangles from darkening a
                        // pixel twice.
                        shadow[at] = std::max(shadow[at], alpha);
                        continue;
                    }
                    const float depth = w0 * a.z + w1 * b.z + w2 * c.z;
                    // The nearest surface wins, and at equal depth the one drawn first stays.
                    if (depth < frame[at].depth)
                        frame[at] = {depth, color, static_cast<int>(i)};
                }
        }
    }

    // Outline: a pixel on the silhouette, or at a depth step between parts, turns dark.
    const float step = extent * 0.06f;
    // Neighbours are checked 4 samples away, which makes a line about 1.3 final pixels wide.
    const int width = SUPERSAMPLE + 1;
    Picture picture;
    picture.width = picture.height = size;
    picture.rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    const glm::vec3 outline(0.1f, 0.06f, 0.16f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            glm::vec3 sum(0.0f);
            for (int sy = 0; sy < SUPERSAMPLE; ++sy)
                for (int sx = 0; sx < SUPERSAMPLE; ++sx)
                {
                    const int fx = x * SUPERSAMPLE + sx, fy = y * SUPERSAMPLE + sy;
                    const std::size_t at =
                        static_cast<std::size_t>(fy) * static_cast<std::size_t>(n) + static_cast<std::size_t>(fx);
                    const Fragment& f = frame[at];
                    // The backdrop: a soft disc of the element's colour fading to deep indigo.
                    const float dx = static_cast<float>(fx) / static_cast<float>(n) - 0.5f;
                    const float dy = static_cast<float>(fy) / static_cast<float>(n) - 0.55f;
                    // The glow is strongest slightly below the middle and reaches zero at a
                    // distance of 1 / 1.65, about 0.61 of the frame.
                    const float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) * 1.65f, 0.0f, 1.0f);
                    glm::vec3 color = glm::mix(glm::vec3(0.1f, 0.08f, 0.24f), glm::vec3(backdrop), fall * 0.8f);
                    color *= 1.0f - shadow[at] * 0.8f;
                    bool edge = false;
                    for (int oy = -width; oy <= width && !edge; oy += width)
                        for (int ox = -width; ox <= width && !edge; ox += width)
                        {
                            // Clamping makes a sample at the border compare with samples inside
                            // the frame, so the picture's edge alone draws no line.
                            const int qx = std::clamp(fx + ox, 0, n - 1), qy = std::clamp(fy + oy, 0, n - 1);
                            const Fragment& q = frame[static_cast<std::size_t>(qy) * static_cast<std::size_t>(n) +
                                                      static_cast<std::size_t>(qx)];
                            // Only the nearer side of a step turns dark, so the line lies inside
                            // the shape. The test looks at depth and not at part numbers, so a
                            // deep fold within one part is outlined too.
                            if (f.part >= 0 && (q.part < 0 || q.depth - f.depth > step))
                                edge = true;
                        }
                    if (edge)
                        color = outline;
                    else if (f.part >= 0)
                        color = f.color;
                    // The rim light can push a channel above 1, so each sample is clamped before
                    // it enters the average.
                    sum += glm::clamp(color, 0.0f, 1.0f);
                }
            sum /= static_cast<float>(SUPERSAMPLE * SUPERSAMPLE);
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
            for (int k = 0; k < 3; ++k)
                picture.rgba[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(sum[k] * 255.0f + 0.5f);
            picture.rgba[at + 3] = 255;
        }
    return picture;
}

// `columns` must be at least 1. Cells are squares as wide as the first portrait: larger pictures
// are cropped and smaller ones leave the background showing.
Picture ContactSheet(const std::vector<Picture>& portraits, int columns)
{
    Picture sheet;
    if (portraits.empty())
        return sheet;
    const int cell = portraits.front().width;
    const int gap = 6;
    // Rounds up, so 7 portraits in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(portraits.size()) + columns - 1) / columns;
    sheet.width = columns * (cell + gap) + gap;
    sheet.height = rows * (cell + gap) + gap;
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4, 24);
    for (std::size_t i = 0; i < portraits.size(); ++i)
    {
        const Picture& p = portraits[i];
        // With 3 columns and cells of 100, portrait 4 is in column 1 and row 1, so both offsets
        // are 6 + 106 = 112.
        const int ox = gap + static_cast<int>(i) % columns * (cell + gap);
        const int oy = gap + static_cast<int>(i) / columns * (cell + gap);
        for (int y = 0; y < std::min(cell, p.height); ++y)
            for (int x = 0; x < std::min(cell, p.width); ++x)
                for (int k = 0; k < 4; ++k)
                    sheet.rgba[((static_cast<std::size_t>(oy + y) * static_cast<std::size_t>(sheet.width)) +
                                static_cast<std::size_t>(ox + x)) *
                                   4 +
                               static_cast<std::size_t>(k)] =
                        p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                                static_cast<std::size_t>(x)) *
                                   4 +
                               static_cast<std::size_t>(k)];
    }
    return sheet;
}

// rgba must hold width * height * 4 bytes; the last argument is the length of a row in bytes.
bool SavePng(const Picture& picture, const std::string& path)
{
    return stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4) != 0;
}

// Asking for 4 channels makes stb expand other formats to RGBA; `channels` only receives the
// file's own count. On failure rgba keeps its old content, but width and height should not be
// relied on.
bool LoadPng(const std::string& path, Picture& picture)
{
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!data)
        return false;
    picture.rgba.assign(data,
                        data + static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
    // The pixels have been copied by now, and stb's buffer must be released through its own
    // function.
    stbi_image_free(data);
    return true;
}

} // namespace ModelGen
