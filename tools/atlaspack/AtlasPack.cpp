// Packs pictures into one atlas page and writes the JSON index that the game's sprite atlases read.
//   orvandel-atlaspack PAGE.png INDEX.json PICTURE.png[=LEFT,BOTTOM,RIGHT,TOP] ...
// A sprite is named for its file's stem; the optional numbers are its nine-slice insets in pixels.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>
#include <string>
#include <vector>

namespace
{

/// Empty pixels around every sprite, so that filtering never bleeds a neighbour in.
constexpr int PADDING = 2;
// Sides double from 64, so this is the last of seven sizes tried and must stay a power-of-two
// multiple of 64 to be reached exactly.
constexpr int MAX_PAGE = 4096;

// One sprite on its way from file to page. ReadPicture fills everything but x and y, which Pack
// sets to the picture's own corner, inside its padding. The border keeps the argument's order:
// left, bottom, right, top.
struct Picture
{
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    bool sliced = false;
    std::array<int, 4> border{};
    int x = 0;
    int y = 0;
};

// On failure it prints the reason and returns false. The picture may then be half filled, so the
// caller must drop it.
bool ReadPicture(const std::string& argument, Picture& picture)
{
    std::string file = argument;
    // The last equals sign splits the argument, so "a=b.png=1,2,3,4" names the file "a=b.png". A
    // file name with an equals sign therefore always needs insets behind it.
    if (const auto eq = argument.rfind('='); eq != std::string::npos)
    {
        file = argument.substr(0, eq);
        auto& b = picture.border;
        if (std::sscanf(argument.c_str() + eq + 1, "%d,%d,%d,%d", &b[0], &b[1], &b[2], &b[3]) != 4)
        {
            std::fprintf(stderr, "atlaspack: %s: insets must be LEFT,BOTTOM,RIGHT,TOP\n", argument.c_str());
            return false;
        }
        picture.sliced = true;
    }
    int channels = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file holds, so every picture has width
    // * height * 4 bytes. The buffer belongs to stb_image and is freed once copied.
    unsigned char* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!pixels)
    {
        std::fprintf(stderr, "atlaspack: %s: %s\n", file.c_str(), stbi_failure_reason());
        return false;
    }
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    picture.name = std::filesystem::path(file).stem().string();
    return true;
}

/// Packs into the smallest square power-of-two page that holds everything.
bool Pack(std::vector<Picture>& pictures, int& side)
{
    for (side = 64; side <= MAX_PAGE; side *= 2)
    {
        // The rectangles are built anew for every page size, because packing writes positions and
        // flags into them.
        std::vector<stbrp_rect> rects(pictures.size());
        for (std::size_t i = 0; i < pictures.size(); ++i)
        {
            // The id ties a packed rectangle to its picture, whatever order the packer works in.
            rects[i].id = static_cast<int>(i);
            // Padding counts on both sides: a 60 by 60 picture takes 64 by 64 and just fills the
            // smallest page.
            rects[i].w = pictures[i].width + 2 * PADDING;
            rects[i].h = pictures[i].height + 2 * PADDING;
        }
        // With as many nodes as the page is wide, the packer can use exact widths without rounding
        // them up.
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), static_cast<int>(nodes.size()));
        // The result is 1 only when every rectangle was placed; otherwise the next size is tried.
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1)
        {
            for (const stbrp_rect& r : rects)
            {
                // Skips the padding: a rectangle at 0,0 puts its picture at 2,2, and neighbours
                // end up at least 4 pixels apart.
                pictures[static_cast<std::size_t>(r.id)].x = r.x + PADDING;
                pictures[static_cast<std::size_t>(r.id)].y = r.y + PADDING;
            }
            return true;
        }
    }
    return false;
}

} // namespace

// Returns 2 for wrong usage and 1 for a failure. All pictures are read and packed before either
// output file is opened.
int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: orvandel-atlaspack PAGE.png INDEX.json PICTURE.png[=L,B,R,T] ...\n");
        return 2;
    }
    std::vector<Picture> pictures;
    for (int i = 3; i < argc; ++i)
    {
        Picture picture;
        if (!ReadPicture(argv[i], picture))
            return 1;
        pictures.push_back(std::move(picture));
    }
    int side = 0;
    if (!Pack(pictures, side))
    {
        std::fprintf(stderr, "atlaspack: the pictures do not fit a %d px page\n", MAX_PAGE);
        return 1;
    }
    // Zero bytes make the padding and the unused space fully transparent.
    std::vector<unsigned char> page(static_cast<std::size_t>(side) * side * 4, 0);
    std::string index = "{\n  \"sprites\": {";
    for (std::size_t n = 0; n < pictures.size(); ++n)
    {
        const Picture& p = pictures[n];
        // Copied row by row, since a page row is side pixels long and a picture row only p.width.
        // On a 64 pixel page a picture at 2,2 starts at byte (2 * 64 + 2) * 4 = 520.
        for (int row = 0; row < p.height; ++row)
            std::memcpy(&page[(static_cast<std::size_t>(p.y + row) * side + p.x) * 4],
                        &p.rgba[static_cast<std::size_t>(row) * p.width * 4], static_cast<std::size_t>(p.width) * 4);
        index += fmt::format("{}\n    \"{}\": {{\"x\": {}, \"y\": {}, \"w\": {}, \"h\": {}", n ? "," : "", p.name, p.x,
                             p.y, p.width, p.height);
        if (p.sliced)
            index += fmt::format(", \"border\": [{}, {}, {}, {}]", p.border[0], p.border[1], p.border[2], p.border[3]);
        index += "}";
    }
    index += "\n  }\n}\n";
    if (!stbi_write_png(argv[1], side, side, 4, page.data(), side * 4))
    {
        std::fprintf(stderr, "atlaspack: cannot write %s\n", argv[1]);
        return 1;
    }
    // The index is written after the page, so a page that cannot be written leaves the old index
    // untouched.
    std::ofstream out(argv[2], std::ios::binary);
    out << index;
    return out ? 0 : 1;
}
