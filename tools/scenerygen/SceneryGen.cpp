// Writes a planet skin's scenery: twenty groups of low-poly trees, rocks and plants that fit a hexagon of edge 4
// (groups 1 to 10 may be tall, 11 to 20 stay low, for they stand where battles happen) and a few small detail parts
// that the groups attach in high detail. Usage:
//   orvandel-scenerygen SKIN.json MODELS_DIR TEMPLATES_DIR
// MODELS_DIR gets Group<n>.glb and Detail<k>.glb, TEMPLATES_DIR the templates Group<n>_LOD1.xml and Detail<k>.xml
// of the skin's bundle, which place those models.
#include "GlbWriter.h"
#include "LowPoly.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>

namespace Scenery
{

namespace
{

constexpr int GROUPS = 20;
// Groups from this number on take only items of the skin's "low" list and are shrunk by LOW_SCALE.
constexpr int LOW_FROM = 11;
// The low groups stand beside the battles, between the camera and the teams: smaller, they hide less of the fight.
constexpr float LOW_SCALE = 0.75f;
// The circle inside a hexagon of edge 4 has a radius of 4 * 0.866 = 3.46, so about 0.36 stays free
// at the nearest wall.
constexpr float HEX_RADIUS = 3.1f; // inside the edge-4 hexagon, clear of the walls of raised neighbours
/// The items are modelled at about a metre to the unit; on a cell of edge 4 they stand this much larger, toy-like.
constexpr float ITEM_SCALE = 1.6f;

glm::vec4 Hex(const std::string& text)
{
    const std::string digits = text.starts_with("#") ? text.substr(1) : text;
    if (digits.size() != 6)
        throw std::invalid_argument("a colour is \"#RRGGBB\", not \"" + text + "\"");
    const auto channel = [&](std::size_t i) { return static_cast<float>(std::stoi(digits.substr(i, 2), nullptr, 16)); };
    return {channel(0) / 255.0f, channel(2) / 255.0f, channel(4) / 255.0f, 1.0f};
}

/// The skin's named colour lists; an item picks one entry of a list.
class Palette
{
public:
    explicit Palette(const nlohmann::json& json)
    {
        for (const auto& [name, value] : json.items())
        {
            // The entry is created even when the skin gives an empty list, which is why Pick tests
            // for that as well as for a missing name. A single string becomes a list of one, so
            // Pick need not tell the two forms apart.
            auto& list = m_Colours[name];
            if (value.is_string())
                list.push_back(Hex(value.get<std::string>()));
            else
                for (const auto& c : value)
                    list.push_back(Hex(c.get<std::string>()));
        }
    }
    glm::vec4 Pick(const std::string& name, Dice& dice) const
    {
        const auto it = m_Colours.find(name);
        if (it == m_Colours.end() || it->second.empty())
            throw std::runtime_error("the palette has no colour \"" + name + "\"");
        // One number is drawn whatever the length of the list, so adding a colour can change this
        // pick but does not shift the draws that come after it.
        return it->second[static_cast<std::size_t>(dice.Int(0, static_cast<int>(it->second.size()) - 1))];
    }

private:
    std::map<std::string, std::vector<glm::vec4>> m_Colours;
};

// A point is scaled first, then turned about the y axis, then moved. The position itself is not
// scaled, so callers that shrink a part must shrink its offset themselves.
glm::mat4 At(glm::vec3 position, float turnDegrees = 0.0f, glm::vec3 scale = glm::vec3(1.0f))
{
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(turnDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::scale(m, scale);
}

// The tilt acts first and leans the upright axis toward +z; the turn then swings that lean round
// the y axis, so a turn of 90 degrees makes the part lean toward +x.
glm::mat4 Tilt(glm::vec3 position, float turnDegrees, float tiltDegrees)
{
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(turnDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::rotate(m, glm::radians(tiltDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

/// One kind of thing that stands in a group, with the ground it covers and how tall it gets.
struct Item
{
    // The width kept free for the item, in model units before ITEM_SCALE.
    float footprint;
    bool tall;
    // Builds a new mesh around the y axis, drawing its variations from the group's dice. Changing
    // the number of draws in a builder therefore alters whatever is drawn after it in the same
    // group.
    std::function<LowPolyMesh(Dice&, const Palette&)> make;
};

LowPolyMesh RoundTree(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    const float trunk = d.Range(1.0f, 1.6f);
    m.Append(Cylinder(0.22f, 0.16f, trunk + 0.3f, 6, p.Pick("trunk", d)), At({0, 0, 0}));
    const glm::vec4 leaf = p.Pick("leaf", d);
    const float r = d.Range(0.95f, 1.3f);
    // The crown's centre is 0.7 r above the trunk height and its half height is 0.9 r, so it
    // reaches about 0.2 r below that height. The trunk is built 0.3 longer than `trunk`, so it
    // ends inside the crown.
    m.Append(Blob({r, r * 0.9f, r}, 4, 7, leaf, d, 0.25f), At({0, trunk + r * 0.7f, 0}));
    // Six trees in ten get a smaller second crown, lower and to one side.
    if (d.Next() < 0.6f)
        m.Append(Blob({r * 0.6f, r * 0.55f, r * 0.6f}, 3, 6, Vary(leaf, d, 0.1f), d, 0.2f),
                 At({r * 0.55f, trunk + r * 0.3f, r * 0.2f}));
    return m;
}

LowPolyMesh Pine(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    m.Append(Cylinder(0.2f, 0.14f, 0.8f, 6, p.Pick("trunk", d)), At({0, 0, 0}));
    const glm::vec4 leaf = p.Pick("needle", d);
    const float height = d.Range(2.6f, 3.6f);
    const int tiers = 3;
    for (int i = 0; i < tiers; ++i)
    {
        const float f = static_cast<float>(i) / tiers;
        // Tiers start 0.28 of the height apart but are 0.45 of it tall, so they overlap. At a
        // height of 3, cones of 1.35 start at 0.6, 1.44 and 2.28 and the tip is at 3.63; their
        // radii are 1.1, 0.90 and 0.70. The trunk, 0.8 high, ends inside the lowest one.
        m.Append(Cone(1.1f * (1.0f - f * 0.55f), height * 0.45f, 7, Vary(leaf, d, 0.06f)),
                 At({0, 0.6f + height * 0.28f * static_cast<float>(i), 0}, d.Range(0.0f, 60.0f)));
    }
    return m;
}

LowPolyMesh Bush(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    const glm::vec4 leaf = p.Pick("bush", d);
    const int lumps = d.Int(2, 3);
    for (int i = 0; i < lumps; ++i)
    {
        const float r = d.Range(0.4f, 0.6f);
        // Steps of 2.3 radians, about 132 degrees, spread two or three lumps round the middle.
        const float a = static_cast<float>(i) * 2.3f;
        m.Append(Blob({r, r * 0.8f, r}, 3, 6, Vary(leaf, d, 0.08f), d, 0.25f),
                 At({0.35f * std::sin(a), r * 0.6f, 0.35f * std::cos(a)}));
    }
    // About half the bushes carry three berries, set on a circle of 0.45 so that they show at the
    // surface of the lumps.
    if (d.Next() < 0.5f)
        for (int i = 0; i < 3; ++i)
        {
            const float a = d.Range(0.0f, 6.28f);
            m.Append(Blob({0.09f, 0.09f, 0.09f}, 2, 4, p.Pick("berry", d), d, 0.1f),
                     At({0.45f * std::sin(a), d.Range(0.5f, 0.8f), 0.45f * std::cos(a)}));
        }
    return m;
}

LowPolyMesh Rock(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    const glm::vec4 stone = p.Pick("rock", d);
    const float r = d.Range(0.45f, 0.8f);
    // The centre lies only 0.3 r up while the half height is at least 0.55 r, so the underside
    // sinks into the ground and the rock looks bedded in.
    m.Append(Blob({r, r * d.Range(0.55f, 0.8f), r * 0.85f}, 3, 6, stone, d, 0.35f), At({0, r * 0.3f, 0}));
    if (d.Next() < 0.6f)
        m.Append(Blob({r * 0.45f, r * 0.35f, r * 0.45f}, 2, 5, Vary(stone, d, 0.1f), d, 0.3f),
                 At({r * 0.9f, r * 0.1f, r * 0.3f}));
    return m;
}

LowPolyMesh Stump(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    m.Append(Cylinder(0.38f, 0.32f, 0.45f, 7, p.Pick("trunk", d)), At({0, 0, 0}));
    // A thin disc of the wood colour on top of the trunk. Its radius of 0.3 against the trunk's
    // 0.32 leaves a narrow ring of bark.
    m.Append(Cylinder(0.3f, 0.3f, 0.02f, 7, p.Pick("wood", d)), At({0, 0.45f, 0}));
    return m;
}

LowPolyMesh Mushroom(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    const int count = d.Int(1, 3);
    for (int i = 0; i < count; ++i)
    {
        const float s = d.Range(0.6f, 1.0f);
        const glm::vec3 at(d.Range(-0.3f, 0.3f), 0, d.Range(-0.3f, 0.3f));
        m.Append(Cylinder(0.09f, 0.07f, 0.35f, 5, p.Pick("stem", d)), At(at, 0, glm::vec3(s)));
        // The cap's offset is multiplied by s because At scales the mesh but not the position: at
        // s = 0.6 the stem ends at 0.21 and the cap's centre is at 0.216.
        m.Append(Blob({0.28f, 0.16f, 0.28f}, 3, 6, p.Pick("cap", d), d, 0.1f),
                 At(at + glm::vec3(0, 0.36f * s, 0), 0, glm::vec3(s)));
    }
    return m;
}

LowPolyMesh Cactus(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    const glm::vec4 green = p.Pick("cactus", d);
    const float height = d.Range(1.8f, 2.8f);
    // No cap on the cylinder, since the blob set at its upper end closes it. The arms are built
    // the same way.
    m.Append(Cylinder(0.32f, 0.28f, height, 7, green, false), At({0, 0, 0}));
    m.Append(Blob({0.28f, 0.22f, 0.28f}, 3, 7, green, d, 0.05f), At({0, height, 0}));
    const int arms = d.Int(1, 2);
    for (int i = 0; i < arms; ++i)
    {
        // An elbow: out sideways from the trunk, then up.
        const float side = i == 0 ? 1.0f : -1.0f;
        // The smallest height, 1.8, still gives an upper limit of 1.08, so the range does not turn
        // over.
        const float y = d.Range(0.8f, height * 0.6f);
        const float up = d.Range(0.7f, 1.1f);
        const float reach = 0.85f;
        // Lays the upright cylinder on its side, toward +x for side 1 and -x for side -1. It
        // starts at 0.2, inside the trunk, and with a length of 0.65 ends at 0.85, which is
        // `reach`, the axis of the upright part.
        const glm::mat4 out = glm::rotate(glm::translate(glm::mat4(1.0f), {0.2f * side, y, 0.0f}),
                                          glm::radians(-90.0f * side), glm::vec3(0.0f, 0.0f, 1.0f));
        m.Append(Cylinder(0.17f, 0.17f, reach - 0.2f, 6, green, false), out);
        // Starting 0.17 below the arm's axis, which is the arm's radius, fills the outer corner of
        // the elbow. The added length makes up for it, so the top is at y + up, where the blob
        // sits.
        m.Append(Cylinder(0.17f, 0.15f, up + 0.17f, 6, green, false), At({reach * side, y - 0.17f, 0}));
        m.Append(Blob({0.15f, 0.12f, 0.15f}, 2, 6, green, d, 0.05f), At({reach * side, y + up, 0}));
    }
    if (d.Next() < 0.5f)
        m.Append(Blob({0.12f, 0.1f, 0.12f}, 2, 5, p.Pick("bloom", d), d, 0.1f), At({0, height + 0.2f, 0}));
    return m;
}

LowPolyMesh Palm(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    const glm::vec4 bark = p.Pick("trunk", d);
    const int segments = 5;
    // Segments bend a little more each, every one starting where the last one ended.
    glm::mat4 at(1.0f);
    const float bend = d.Range(-6.0f, 6.0f);
    for (int i = 0; i < segments; ++i)
    {
        const float shrink = 0.02f * static_cast<float>(i);
        // The cylinder is 0.64 long but the next one starts after 0.6; the overlap hides the gap a
        // bend would open. Radii match at the joints: segment 0 narrows to 0.18, where segment 1
        // begins.
        m.Append(Cylinder(0.2f - shrink, 0.18f - shrink, 0.64f, 6, Vary(bark, d, 0.1f)), at);
        // Both steps work in the frame of the segment just placed, so the bends add up: at 6
        // degrees the fifth segment leans by 24.
        at = glm::rotate(glm::translate(at, {0.0f, 0.6f, 0.0f}), glm::radians(bend), glm::vec3(0.0f, 0.0f, 1.0f));
    }
    // Only the position of the top is kept, so the fronds spread round an upright axis even when
    // the trunk leans.
    const glm::vec3 top(at * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    const glm::vec4 leaf = p.Pick("frond", d);
    for (int i = 0; i < 6; ++i)
    {
        const float turn = static_cast<float>(i) * 60.0f + d.Range(-10.0f, 10.0f);
        LowPolyMesh frond = Box({0.35f, 0.05f, 1.5f}, Vary(leaf, d, 0.1f));
        // The right-hand matrix acts first: it shifts the 1.5 long leaf so that it runs from -0.05
        // to 1.45 along z. The tilt of 25 degrees then lets the far end droop from the top of the
        // trunk, and the turn points it outward.
        m.Append(frond, Tilt(top + glm::vec3(0, 0.05f, 0), turn, 25.0f) * At({0, 0, 0.7f}));
    }
    m.Append(Blob({0.22f, 0.2f, 0.22f}, 2, 5, p.Pick("nut", d), d, 0.1f), At(top));
    return m;
}

LowPolyMesh Mesa(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    const float height = d.Range(1.6f, 2.6f);
    const int layers = 3;
    float y = 0.0f;
    for (int i = 0; i < layers; ++i)
    {
        const float h = height / layers;
        const float r = 0.9f - 0.15f * static_cast<float>(i) + d.Range(-0.05f, 0.05f);
        // Rock and band alternate, so the middle one of the three layers has the band colour.
        // Every layer gets a turn of its own, which keeps their edges from lining up.
        m.Append(Cylinder(r, r * 0.9f, h, 6, p.Pick(i % 2 == 0 ? "rock" : "band", d)),
                 At({0, y, 0}, d.Range(0.0f, 30.0f)));
        y += h;
    }
    return m;
}

LowPolyMesh Barrel(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    const float r = d.Range(0.3f, 0.45f);
    // The body reaches from 0.2 r below the ground to 2 r above it before the lumps, and the bloom
    // below is set at that top.
    m.Append(Blob({r, r * 1.1f, r}, 4, 8, p.Pick("cactus", d), d, 0.06f), At({0, r * 0.9f, 0}));
    m.Append(Blob({0.1f, 0.08f, 0.1f}, 2, 5, p.Pick("bloom", d), d, 0.1f), At({0, r * 2.0f, 0}));
    return m;
}

LowPolyMesh DryBush(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    const glm::vec4 twig = p.Pick("twig", d);
    // Seven steps of 51 degrees come to 357, so the twigs go almost exactly once round.
    for (int i = 0; i < 7; ++i)
        m.Append(Cylinder(0.04f, 0.015f, d.Range(0.5f, 0.8f), 4, Vary(twig, d, 0.1f)),
                 Tilt({0, 0, 0}, static_cast<float>(i) * 51.0f, d.Range(20.0f, 50.0f)));
    m.Append(Blob({0.3f, 0.2f, 0.3f}, 2, 6, p.Pick("bush", d), d, 0.3f), At({0, 0.25f, 0}));
    return m;
}

LowPolyMesh Flowers(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    for (int i = 0; i < 6; ++i)
    {
        const glm::vec3 at(d.Range(-0.45f, 0.45f), 0, d.Range(-0.45f, 0.45f));
        const float h = d.Range(0.2f, 0.35f);
        m.Append(Cylinder(0.025f, 0.02f, h, 4, p.Pick("stem", d)), At(at));
        // The bloom is centred on the end of the stem, which is h above the ground.
        m.Append(Blob({0.09f, 0.06f, 0.09f}, 2, 5, p.Pick("flower", d), d, 0.1f), At(at + glm::vec3(0, h, 0)));
    }
    return m;
}

LowPolyMesh Tufts(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    const glm::vec4 blade = p.Pick("tuft", d);
    for (int i = 0; i < 9; ++i)
    {
        const float a = static_cast<float>(i) * 40.0f;
        // The blade stands off the middle in direction a and is tilted toward the same direction,
        // so the nine lean outward in a full circle of 40 degree steps. Three segments are the
        // fewest that give a cone.
        m.Append(Cone(0.06f, d.Range(0.3f, 0.5f), 3, Vary(blade, d, 0.12f)),
                 Tilt({0.12f * std::sin(glm::radians(a)), 0, 0.12f * std::cos(glm::radians(a))}, a, 18.0f));
    }
    return m;
}

LowPolyMesh Pebbles(Dice& d, const Palette& p)
{
    LowPolyMesh m;
    for (int i = 0; i < 5; ++i)
    {
        const float r = d.Range(0.08f, 0.16f);
        // Sunk by half of its half height, so that the pebble does not seem to lie on a point.
        m.Append(Blob({r, r * 0.6f, r}, 2, 5, p.Pick("rock", d), d, 0.3f),
                 At({d.Range(-0.4f, 0.4f), r * 0.3f, d.Range(-0.4f, 0.4f)}));
    }
    return m;
}

// The names a skin file may use in its "tall", "low" and "details" lists, with the footprint and
// the builder behind each. The map lives until the program ends, so the references ItemNamed
// returns stay valid.
const std::map<std::string, Item, std::less<>>& Items()
{
    static const std::map<std::string, Item, std::less<>> items = {
        {"roundTree", {1.3f, true, RoundTree}}, {"pine", {1.1f, true, Pine}},
        {"cactus", {0.9f, true, Cactus}},       {"palm", {1.0f, true, Palm}},
        {"mesa", {1.1f, true, Mesa}},           {"bush", {0.8f, false, Bush}},
        {"rock", {0.8f, false, Rock}},          {"stump", {0.5f, false, Stump}},
        {"mushroom", {0.5f, false, Mushroom}},  {"barrel", {0.5f, false, Barrel}},
        {"dryBush", {0.6f, false, DryBush}},    {"flowers", {0.5f, false, Flowers}},
        {"tufts", {0.3f, false, Tufts}},        {"pebbles", {0.45f, false, Pebbles}},
    };
    return items;
}

const Item& ItemNamed(const std::string& name)
{
    const auto it = Items().find(name);
    if (it == Items().end())
        throw std::runtime_error("no scenery item \"" + name + "\"");
    return it->second;
}

struct Placed
{
    // The position on the ground: x is the model's x and y its z.
    glm::vec2 at;
    // Already multiplied by ITEM_SCALE, unlike the field of the same name in Item.
    float footprint;
};

/// A free spot for something of that footprint inside the hexagon, or false after enough tries.
bool FindSpot(Dice& dice, std::vector<Placed>& placed, float footprint, glm::vec2& spot)
{
    // Spots are guessed and tested, so a crowded hexagon can use up all 60 tries. In that case
    // `placed` and `spot` stay as they were.
    for (int attempt = 0; attempt < 60; ++attempt)
    {
        const float a = dice.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // The square root spreads the spots evenly over the area; without it they would crowd
        // toward the middle. Half the footprint is held back from the rim: a pine covers 1.1 * 1.6
        // = 1.76, so its centre stays within 3.1 - 0.88 = 2.22.
        const float r = std::sqrt(dice.Next()) * (HEX_RADIUS - footprint * 0.5f);
        const glm::vec2 p(r * std::sin(a), r * std::cos(a));
        bool free = true;
        // Half the summed footprints would let the two just touch; 0.55 adds a tenth. Two bushes
        // of 0.8 * 1.6 = 1.28 must be more than 1.41 apart.
        for (const Placed& other : placed)
            free = free && glm::length(p - other.at) > (footprint + other.footprint) * 0.55f;
        if (free)
        {
            // Recorded at once, so that the next search keeps clear of this spot.
            placed.push_back({p, footprint});
            spot = p;
            return true;
        }
    }
    return false;
}

std::vector<std::string> Names(const nlohmann::json& list)
{
    std::vector<std::string> names;
    for (const auto& n : list)
    {
        // Called only for its exception: an unknown name stops the run here, before Generate has
        // written anything.
        ItemNamed(n.get<std::string>());
        names.push_back(n.get<std::string>());
    }
    // Generate picks with dice.Int(0, size - 1), which for an empty list would take a remainder by
    // 0.
    if (names.empty())
        throw std::runtime_error("an empty list of scenery items");
    return names;
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    // Writing to a file that did not open leaves the stream failed as well, so this one test
    // covers both cases.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

// Reads the skin and checks its item lists, then writes the detail models with their templates,
// and last the groups. A colour missing from the palette shows only when an item that needs it is
// built, so files written up to then stay behind.
void Generate(const std::string& skinFile, const std::filesystem::path& models, const std::filesystem::path& templates)
{
    std::ifstream in(skinFile);
    if (!in)
        throw std::runtime_error("cannot read " + skinFile);
    const auto json = nlohmann::json::parse(in);
    const std::string skin = json.at("skin").get<std::string>();
    const Palette palette(json.at("palette"));
    const auto tall = Names(json.at("tall"));
    const auto low = Names(json.at("low"));
    const auto details = Names(json.at("details"));
    // The path the templates use to name the models. It is independent of `models`, the directory
    // they are written to.
    const std::string modelFolder = json.value("modelFolder", "models/planet/" + skin);
    std::filesystem::create_directories(models);
    std::filesystem::create_directories(templates);

    for (std::size_t k = 0; k < details.size(); ++k)
    {
        // The skin's "seed" does not enter here, so changing it gives new groups but leaves the
        // details' dice as they were.
        Dice dice(static_cast<std::uint32_t>(900 + k));
        const std::string name = fmt::format("Detail{}", k + 1);
        LowPolyMesh mesh = ItemNamed(details[k]).make(dice, palette);
        if (!WriteGlb((models / (name + ".glb")).string(), name, mesh))
            throw std::runtime_error("cannot write " + name);
        WriteText(templates / (name + ".xml"),
                  fmt::format("<Template>\n  <Node name=\"{0}\">\n    <ModelInstance m_Model=\"{1}/{0}.glb\"/>\n  "
                              "</Node>\n</Template>\n",
                              name, modelFolder));
    }

    for (int group = 1; group <= GROUPS; ++group)
    {
        // Every group starts its own dice, so a change inside one group does not reshuffle the
        // others. With a skin seed of 5, group 1 starts from 7924 and group 2 from 15843.
        Dice dice(static_cast<std::uint32_t>(group * 7919 + json.value("seed", 0)));
        const bool lowGroup = group >= LOW_FROM;
        LowPolyMesh mesh;
        std::vector<Placed> placed;
        // Groups 1 to 10 aim for 2 to 4 tall and 1 to 3 low items, the rest for 3 to 5 low ones.
        const int big = lowGroup ? 0 : dice.Int(2, 4);
        const int small = lowGroup ? dice.Int(3, 5) : dice.Int(1, 3);
        for (int i = 0; i < big + small; ++i)
        {
            // Tall items come first, while the hexagon is still empty; the low ones then fill what
            // is left.
            const auto& names = i < big ? tall : low;
            const Item& item =
                ItemNamed(names[static_cast<std::size_t>(dice.Int(0, static_cast<int>(names.size()) - 1))]);
            glm::vec2 spot;
            // An item that finds no room is left out, so a group can hold fewer than planned. The
            // space is reserved at the plain ITEM_SCALE, before the random size is drawn.
            if (!FindSpot(dice, placed, item.footprint * ITEM_SCALE, spot))
                continue;
            // Tall groups get scales from 1.36 to 1.84, low ones from 1.02 to 1.38.
            const float scale = dice.Range(0.85f, 1.15f) * ITEM_SCALE * (lowGroup ? LOW_SCALE : 1.0f);
            mesh.Append(item.make(dice, palette),
                        At({spot.x, 0.0f, spot.y}, dice.Range(0.0f, 360.0f), glm::vec3(scale)));
        }
        const std::string name = fmt::format("Group{}", group);
        if (!WriteGlb((models / (name + ".glb")).string(), name, mesh))
            throw std::runtime_error("cannot write " + name);

        // Two detail parts in free spots, attached only in high detail.
        std::string names, positions, rotations, scales;
        // The search goes on with the group's own `placed` list, so the details stand clear of its
        // items and of each other.
        for (int i = 0; i < 2; ++i)
        {
            glm::vec2 spot;
            if (!FindSpot(dice, placed, 0.5f * ITEM_SCALE, spot))
                continue;
            const int detail = dice.Int(1, static_cast<int>(details.size()));
            // The four strings are parallel lists whose nth entries belong together, so all must
            // grow in the same pass; the skip above comes before any of them is touched. Names are
            // parted by one space and number triples by two, as in "1.20 0 -0.85  0.30 0 2.10".
            names += fmt::format("{}Detail{}", names.empty() ? "" : " ", detail);
            positions += fmt::format("{}{:.2f} 0 {:.2f}", positions.empty() ? "" : "  ", spot.x, spot.y);
            rotations += fmt::format("{}0 {:.0f} 0", rotations.empty() ? "" : "  ", dice.Range(0.0f, 360.0f));
            // The detail models are saved at their modelled size, so the template has to enlarge
            // them. The group's mesh had its scale applied above and gets none in the template.
            scales += fmt::format("{0}{1} {1} {1}", scales.empty() ? "" : "  ", ITEM_SCALE);
        }
        WriteText(templates / fmt::format("Group{}_LOD1.xml", group),
                  fmt::format("<Template>\n  <Node name=\"Group{0}_LOD1\">\n    <LODObject m_Names=\"{1}\" "
                              "m_Positions=\"{2}\" m_Rotations=\"{3}\" m_Scales=\"{4}\"/>\n    <ModelInstance "
                              "m_Model=\"{5}/Group{0}.glb\"/>\n  </Node>\n</Template>\n",
                              group, names, positions, rotations, scales, modelFolder));
    }
}

} // namespace Scenery

int main(int argc, char** argv)
{
    // The program's name and three paths make four.
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: orvandel-scenerygen SKIN.json MODELS_DIR TEMPLATES_DIR\n");
        return 2;
    }
    try
    {
        Scenery::Generate(argv[1], argv[2], argv[3]);
        return 0;
    }
    catch (const std::exception& error)
    {
        // An unreadable skin, broken JSON, an unknown item or a failed write all end here with
        // exit code 1, apart from the 2 for wrong usage.
        std::fprintf(stderr, "orvandel-scenerygen: %s\n", error.what());
        return 1;
    }
}
