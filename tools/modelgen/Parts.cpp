// The parts a recipe can name, each fixed to the node it grows from and sunk a little into it.
#include "Creature.h"
#include "Shapes.h"

#include <cmath>
#include <functional>
#include <map>

namespace ModelGen
{

namespace
{

// The node must be a real index: the cast turns a negative one into a huge subscript, which is why
// the parts that hang on a hand test for a value below 0 before they call this. The reference
// points into rig.nodes, so fetch it again after anything that adds a node.
MeshData& MeshOf(Rig& rig, int node)
{
    return rig.nodes[static_cast<std::size_t>(node)].mesh;
}

glm::vec4 Glow(const Recipe& r)
{
    return r.Color("glow");
}

/// A horn or tusk bending as it grows: `steps` tubes whose direction turns by `bend` each.
glm::vec3 Curl(MeshData& mesh, glm::vec3 root, glm::vec3 direction, glm::vec3 bend, float length, float radius,
               int steps, glm::vec4 color)
{
    // `at` walks along the curve, so each tube starts where the last one ended and the path adds
    // up to `length` however strongly it bends.
    glm::vec3 at = root;
    // Neither `direction` nor any later dir + bend may be a zero vector, since normalizing one
    // gives NaN and spoils every point after it.
    glm::vec3 dir = glm::normalize(direction);
    for (int i = 0; i < steps; ++i)
    {
        // The radius falls evenly to zero. A radius of 0.12 over 5 steps gives 0.12, 0.096, 0.072,
        // 0.048, 0.024 and 0, and the r1 of one tube equals the r0 of the next, so the joints
        // match in width.
        const float r0 = radius * (1.0f - static_cast<float>(i) / static_cast<float>(steps));
        const float r1 = radius * (1.0f - static_cast<float>(i + 1) / static_cast<float>(steps));
        const glm::vec3 next = at + dir * (length / static_cast<float>(steps));
        // Only the first tube starts behind its point, by 0.8 of the radius, which sinks the base
        // into whatever the curl grows from.
        AddTube(mesh, at - dir * (i == 0 ? radius * 0.8f : 0.0f), next, r0, r1, color, 6);
        // Tubes meeting at an angle leave a notch on the outside of the bend, and a ball as wide
        // as the joint fills it. The last tube ends in a point and needs none.
        if (i + 1 < steps)
            AddBall(mesh, Place(next, glm::vec3(r1)), color, 0);
        at = next;
        // Adding the bend to a unit vector and normalizing again keeps the step length constant,
        // but the turn is not a fixed angle: it shrinks as the direction comes into line with
        // `bend`.
        dir = glm::normalize(dir + bend);
    }
    return at; // the tip
}

// Both ears come from one set of numbers, with `side` mirroring x. Any style other than "long" or
// "round" gives the upright pointed ears of the last branch.
void Ears(Rig& rig, const Anatomy& a, const Recipe&, const PartRecipe& p)
{
    MeshData& mesh = MeshOf(rig, a.head);
    for (float side : {-1.0f, 1.0f})
    {
        if (p.style == "long")
        {
            // The root is pulled 0.08 back towards the middle of the head to hide the tube's wide
            // end. That inset stays fixed while the ear itself grows with p.size.
            const glm::vec3 root = HeadSurface(a, {side, 0.25f, -0.1f}) - glm::vec3(0.08f * side, 0, 0);
            AddTube(mesh, root, root + glm::vec3(0.62f * side, 0.22f, -0.12f) * p.size, 0.16f * p.size, 0.0f, p.color,
                    5);
        }
        else if (p.style == "round")
        {
            const glm::vec3 root = HeadSurface(a, {0.6f * side, 0.8f, -0.1f});
            AddBall(mesh, Place(root, glm::vec3(0.15f, 0.15f, 0.07f) * p.size), p.color);
        }
        else
        {
            const glm::vec3 root = HeadSurface(a, {0.5f * side, 0.85f, -0.05f}) - glm::vec3(0, 0.05f, 0);
            AddTube(mesh, root, root + glm::vec3(0.16f * side, 0.38f, -0.04f) * p.size, 0.13f * p.size, 0.0f, p.color,
                    4);
        }
    }
}

void Horns(Rig& rig, const Anatomy& a, const Recipe&, const PartRecipe& p)
{
    MeshData& mesh = MeshOf(rig, a.head);
    if (p.style == "single")
    {
        // A single horn sits on the midline of the forehead, so it must return before the loop
        // below, which would add a pair.
        const glm::vec3 root = HeadSurface(a, {0, 0.8f, 0.6f});
        Curl(mesh, root, {0, 1, 0.5f}, {0, 0, -0.15f}, 0.45f * p.size, 0.1f * p.size, 3, p.color);
        return;
    }
    for (float side : {-1.0f, 1.0f})
    {
        const glm::vec3 root = HeadSurface(a, {0.45f * side, 0.85f, 0.05f});
        // The strong downward bend makes the ram's curl. The y of the direction starts near 0.81,
        // is about 0.42 for the second tube and just under zero for the third, so from there on
        // the horn turns down while its x keeps pushing outwards.
        if (p.style == "curled")
            Curl(mesh, root, {0.5f * side, 0.8f, -0.3f}, {0.25f * side, -0.45f, 0.1f}, 0.8f * p.size, 0.12f * p.size, 6,
                 p.color);
        else
            Curl(mesh, root, {0.4f * side, 1, -0.2f}, {0, 0, -0.1f}, 0.42f * p.size, 0.09f * p.size, 3, p.color);
    }
}

// Each wing is a node of its own under the body, placed at the shoulder, so the geometry is
// written relative to that shoulder and the wing can turn about it apart from the body.
void Wings(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    for (float side : {-1.0f, 1.0f})
    {
        const glm::vec3 root = a.backPoint + glm::vec3(a.backRadius.x * 0.4f * side, 0, 0.05f);
        const int node = rig.Add(side < 0 ? "WingL" : "WingR", a.body, root);
        // This has to follow rig.Add, because adding a node may move the existing ones and leave
        // an earlier reference dangling.
        MeshData& mesh = MeshOf(rig, node);
        const float s = p.size;
        if (p.style == "bat")
        {
            // The bat wing is a bone in the accent colour with two membranes: one spreading out
            // and up from the shoulder, the other starting slightly lower and drooping.
            AddTube(mesh, {0, 0, 0}, glm::vec3(0.7f * side, 0.45f, -0.15f) * s, 0.06f * s, 0.03f * s,
                    r.Color("accent"));
            AddBlade(mesh, {0, 0, 0}, glm::vec3(1.0f * side, 0.3f, -0.2f) * s, glm::vec3(0, 0.25f, -0.35f) * s, 0.02f,
                     p.color);
            AddBlade(mesh, {0, -0.05f, 0}, glm::vec3(0.7f * side, -0.25f, -0.3f) * s,
                     glm::vec3(0.1f * side, 0.25f, -0.2f) * s, 0.02f, p.color);
        }
        else if (p.style == "moth")
        {
            AddBlade(mesh, {0, 0, 0}, glm::vec3(0.9f * side, 0.75f, -0.1f) * s,
                     glm::vec3(0.25f * side, -0.3f, -0.1f) * s, 0.025f, p.color);
            AddBlade(mesh, {0, -0.05f, 0}, glm::vec3(0.7f * side, -0.45f, -0.1f) * s,
                     glm::vec3(0.15f * side, 0.2f, -0.05f) * s, 0.025f, Glow(r));
            // The spot on the moth wing lies at half to two thirds of the upper blade's reach,
            // 0.55 of 0.9 across and 0.45 of 0.75 up, so it has to move with that blade if its
            // numbers change.
            AddBall(mesh, Place(glm::vec3(0.55f * side, 0.45f, -0.1f) * s, glm::vec3(0.12f, 0.12f, 0.05f) * s), Glow(r),
                    1);
        }
        else
        {
            // Feathered: three blades fanned out from the shoulder, the longest on top.
            for (int i = 0; i < 3; ++i)
            {
                // For i = 0, 1, 2 the length is 0.8, 0.65 and 0.5 times s, and the rise is 0.35,
                // 0.15 and -0.05. The blades therefore get shorter as they fan downwards, and the
                // last one points slightly below level.
                const float drop = static_cast<float>(i) * 0.2f;
                const float length = (0.8f - 0.15f * static_cast<float>(i)) * s;
                AddBlade(mesh, {0, -0.05f * static_cast<float>(i), -0.04f * static_cast<float>(i)},
                         glm::vec3(0.85f * side, 0.35f - drop, -0.25f) * length, glm::vec3(0, 0.14f, -0.12f) * s, 0.03f,
                         i == 0 ? p.color : r.Color("belly"));
            }
        }
    }
}

void Tail(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    // The tail has its own node at a.tailRoot, so its shapes start from the origin. As with the
    // wings, the mesh is fetched only after the node exists.
    const int node = rig.Add("Tail", a.body, a.tailRoot);
    MeshData& mesh = MeshOf(rig, node);
    // a.tailDirection needs a length above zero. It is normalized so that the tail's length
    // depends on p.size alone.
    const glm::vec3 dir = glm::normalize(a.tailDirection);
    const float s = p.size;
    if (p.style == "flame")
    {
        Curl(mesh, {0, 0, 0}, dir, {0, 0.25f, 0.05f}, 0.5f * s, 0.14f * s, 3, r.Color("body"));
        // The flame is centred on a point worked out from the direction and size, not on the tip
        // that Curl returns, so a change to the stem's length or bend calls for a matching change
        // here.
        const glm::vec3 tip = dir * 0.45f * s + glm::vec3(0, 0.2f, 0) * s;
        AddTube(mesh, tip - glm::vec3(0, 0.12f, 0) * s, tip + glm::vec3(0, 0.55f, -0.1f) * s, 0.2f * s, 0.0f, p.color,
                6);
        AddTube(mesh, tip - glm::vec3(0, 0.05f, -0.05f) * s, tip + glm::vec3(0, 0.35f, -0.05f) * s, 0.12f * s, 0.0f,
                Glow(r), 5);
    }
    else if (p.style == "feathers")
    {
        // These feathers point straight back along -z and ignore `dir`. The outer two also droop:
        // with a spread of 0.35 the y term is 0.1 - 0.105 = -0.005, against 0.1 for the middle
        // one. Comparing `spread` with 0.0f is exact because the values are literals.
        for (float spread : {-0.35f, 0.0f, 0.35f})
            AddBlade(mesh, {0, 0, 0}, glm::vec3(spread, 0.1f - std::abs(spread) * 0.3f, -1.0f) * (0.9f * s),
                     glm::vec3(0.12f, 0.05f, 0) * s, 0.03f, spread == 0.0f ? p.color : r.Color("belly"));
    }
    else if (p.style == "stub")
        AddBall(mesh, Place({0, 0, -0.05f}, glm::vec3(0.14f) * s), p.color, 1);
    else
    {
        // The plain curved tail is both the fallback for other styles and the base that "halo" and
        // "spade" add to. The halo uses the returned tip, so it follows any change to the curve.
        const glm::vec3 tip = Curl(mesh, {0, 0, 0}, dir, {0, 0.3f, 0}, 0.85f * s, 0.12f * s, 5, p.color);
        if (p.style == "halo")
            AddRing(mesh, tip + glm::vec3(0, 0.08f, 0) * s, {0, 0, 1}, 0.16f * s, 0.04f * s, Glow(r));
        if (p.style == "spade")
            AddBlade(mesh, dir * 0.6f * s + glm::vec3(0, 0.35f, 0) * s, glm::vec3(0, 0.32f, -0.2f) * s,
                     glm::vec3(0.18f, 0, 0) * s, 0.03f, r.Color("accent"));
    }
}

void Shell(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    MeshData& mesh = MeshOf(rig, a.body);
    // The dome is centred below the back point so that it wraps the body instead of resting on it.
    // At p.size 1 its top stands 0.85 - 0.45 = 0.4 of backRadius.y above that point.
    const glm::vec3 centre = a.backPoint - glm::vec3(0, a.backRadius.y * 0.45f, 0);
    const glm::vec3 size = a.backRadius * glm::vec3(1.15f, 0.85f, 1.1f) * p.size;
    AddBall(mesh, Place(centre, size), p.color, 1);
    // A flatter and slightly wider ball, set lower, sticks out all round the dome as the shell's
    // rim.
    AddBall(mesh, Place(centre - glm::vec3(0, size.y * 0.45f, 0), size * glm::vec3(1.08f, 0.25f, 1.05f)),
            r.Color("belly"), 1);
    if (p.style == "coral" || p.style == "moss")
    {
        // Growths standing on the shell, branching a little.
        const glm::vec2 spots[5] = {{0, 0}, {0.5f, 0.35f}, {-0.45f, 0.2f}, {0.2f, -0.5f}, {-0.3f, -0.4f}};
        for (const glm::vec2& spot : spots)
        {
            const glm::vec3 base = centre + glm::vec3(spot.x * size.x, 0, spot.y * size.z);
            // This is the height of the dome above its centre at the spot, from the equation of an
            // ellipsoid. For the spot (0.5, 0.35) it is sqrt(1 - 0.25 - 0.1225), about 0.79 of
            // size.y. The floor of 0.05 keeps the root real if a spot is ever placed near or
            // beyond the edge; the five listed here do not reach it.
            const float top = size.y * std::sqrt(std::max(0.05f, 1.0f - spot.x * spot.x - spot.y * spot.y));
            // Taking 0.85 of the height plants the growth below the surface. Its position follows
            // the shell's size, but the growth keeps the same dimensions on any shell.
            const glm::vec3 root = base + glm::vec3(0, top * 0.85f, 0);
            if (p.style == "coral")
            {
                AddTube(mesh, root, root + glm::vec3(spot.x * 0.1f, 0.3f, spot.y * 0.1f), 0.07f, 0.04f, Glow(r), 5);
                AddBall(mesh, Place(root + glm::vec3(spot.x * 0.1f, 0.3f, spot.y * 0.1f), glm::vec3(0.06f)), Glow(r),
                        0);
            }
            else
                AddBall(mesh, Place(root, glm::vec3(0.2f, 0.1f, 0.2f)), r.Color("accent"), 1);
        }
    }
}

void Weapon(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    // A shield goes to the left hand, everything else to the right. A creature without that hand
    // has a negative node, and the part is then skipped without an error.
    const bool shield = p.style == "shield";
    const int hand = shield ? a.handLeft : a.handRight;
    if (hand < 0)
        return;
    const float side = shield ? -1.0f : 1.0f;
    // handPoint describes the right hand, so x is negated for the left one.
    const glm::vec3 at = a.handPoint * glm::vec3(side, 1, 1);
    MeshData& mesh = MeshOf(rig, hand);
    const float s = p.size;
    const glm::vec4 wood = {0.55f, 0.36f, 0.2f, 1.0f};
    if (p.style == "club")
    {
        // Unlike the ears or the tail, weapons have no fallback style: an unknown one adds
        // nothing. The club is drawn wholly in the wood colour and does not use p.color.
        AddTube(mesh, at - glm::vec3(0, 0.12f, 0.05f), at + glm::vec3(0, 0.55f, 0.3f) * s, 0.05f * s, 0.09f * s, wood);
        AddBall(mesh, Place(at + glm::vec3(0, 0.62f, 0.34f) * s, glm::vec3(0.16f, 0.2f, 0.16f) * s), wood, 0);
    }
    else if (p.style == "spear")
    {
        AddTube(mesh, at - glm::vec3(0, 0.55f, 0) * s, at + glm::vec3(0, 0.95f, 0.1f) * s, 0.04f * s, 0.04f * s, wood);
        // The spear's head starts at 0.9 s while the shaft runs to 0.95 s, so the two overlap and
        // no gap shows between them.
        AddTube(mesh, at + glm::vec3(0, 0.9f, 0.09f) * s, at + glm::vec3(0, 1.3f, 0.13f) * s, 0.09f * s, 0.0f, p.color,
                4);
    }
    else if (p.style == "sword")
    {
        AddBox(mesh, Place(at + glm::vec3(0, 0.62f, 0.12f) * s, glm::vec3(0.05f, 0.5f, 0.015f) * s), p.color);
        AddTube(mesh, at + glm::vec3(0, 1.1f, 0.12f) * s, at + glm::vec3(0, 1.25f, 0.12f) * s, 0.05f * s, 0.0f, p.color,
                4);
        // The guard crosses the weapon at 0.1 s, which is also where the grip below ends, so it
        // covers the joint between grip and blade.
        AddBox(mesh, Place(at + glm::vec3(0, 0.1f, 0.06f) * s, glm::vec3(0.16f, 0.035f, 0.05f) * s), Glow(r));
        AddTube(mesh, at - glm::vec3(0, 0.1f, 0), at + glm::vec3(0, 0.1f, 0.06f) * s, 0.03f * s, 0.03f * s, wood);
    }
    else if (p.style == "staff")
    {
        AddTube(mesh, at - glm::vec3(0, 0.45f, 0) * s, at + glm::vec3(0, 1.0f, 0.05f) * s, 0.04f * s, 0.04f * s, wood);
        // With a radius of 0.14 and a thickness of 0.03 the ring reaches down to about 1.15 - 0.17
        // = 0.98, just below the end of the staff at 1.0, so it is attached and not floating.
        AddRing(mesh, at + glm::vec3(0, 1.15f, 0.05f) * s, {0, 0, 1}, 0.14f * s, 0.03f * s, p.color);
        AddBall(mesh, Place(at + glm::vec3(0, 1.15f, 0.05f) * s, glm::vec3(0.1f) * s), Glow(r), 1);
    }
    else if (shield)
    {
        const glm::vec3 centre = at + glm::vec3(-0.06f, 0.12f, 0.1f);
        const glm::quat facing = Turn({0, -25, 0});
        AddBox(mesh, Place(centre, glm::vec3(0.3f, 0.36f, 0.06f) * s, facing), p.color);
        // The boss is offset along the shield's own z axis, rotated by `facing`, so it stays on
        // the middle of the front when the turn is changed.
        AddBall(mesh, Place(centre + facing * glm::vec3(0, 0, 0.07f * s), glm::vec3(0.11f, 0.11f, 0.05f) * s), Glow(r),
                0);
    }
}

void Crest(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    const float s = p.size;
    if (p.style == "spikes")
    {
        // Along the back: the serpent's segments, or the body's ridge.
        if (!a.segments.empty())
            for (int node : a.segments)
            {
                // The thickness of a segment is guessed from the first vertex of its mesh, so this
                // relies on the segment's own shape having been added before other parts. A first
                // vertex at y = 0.15 gives 0.25 and a spike rooted at 0.15; an empty mesh falls
                // back to 0.2.
                const float radius =
                    rig.nodes[static_cast<std::size_t>(node)].mesh.positions.empty()
                        ? 0.2f
                        : std::abs(rig.nodes[static_cast<std::size_t>(node)].mesh.positions[0].y) + 0.1f;
                AddTube(MeshOf(rig, node), {0, radius * 0.6f, -0.04f}, glm::vec3(0, radius * 0.6f + 0.22f * s, -0.12f),
                        0.07f * s, 0.0f, p.color, 4);
            }
        else
            for (int i = 0; i < 4; ++i)
            {
                // The four spikes sit at 0.45, 0.15, -0.15 and -0.45 of backRadius.z from the back
                // point, front to rear. The second is the highest, and the others drop by 0.08 for
                // each step away from it, following the curve of the back.
                const float z = a.backPoint.z + a.backRadius.z * (0.45f - 0.3f * static_cast<float>(i));
                const glm::vec3 root(0, a.backPoint.y - 0.08f * std::abs(static_cast<float>(i) - 1.0f), z);
                AddTube(MeshOf(rig, a.body), root, root + glm::vec3(0, 0.3f, -0.1f) * s, 0.08f * s, 0.0f, p.color, 4);
            }
        // The spikes belong to the body or its segments; every style after this one grows from the
        // head.
        return;
    }
    MeshData& head = MeshOf(rig, a.head);
    if (p.style == "fin")
    {
        const glm::vec3 root = HeadSurface(a, {0, 1, -0.3f}) - glm::vec3(0, 0.06f, 0);
        AddBlade(head, root, glm::vec3(0, 0.35f, -0.35f) * s, glm::vec3(0, 0.2f, 0.2f) * s, 0.035f, p.color);
    }
    else if (p.style == "tuft")
    {
        const glm::vec3 root = HeadSurface(a, {0, 1, 0.1f}) - glm::vec3(0, 0.04f, 0);
        // The outer two strands also lean back: at 0.35 the z term is 0.08 - 0.105 = -0.025, while
        // the middle strand leans forward by 0.08.
        for (float lean : {-0.35f, 0.0f, 0.35f})
            AddTube(head, root, root + glm::vec3(lean * 0.5f, 0.32f, 0.08f - std::abs(lean) * 0.3f) * s, 0.07f * s,
                    0.0f, p.color, 4);
    }
    else if (p.style == "hood")
    {
        const glm::vec3 centre = a.headCentre + glm::vec3(0, -0.15f, -0.18f);
        // The hood is a wide flat disc behind the head. The glowing disc is smaller and set 0.06
        // further forward, so it shows as the lining; that offset does not scale with s.
        AddBall(head, Place(centre, glm::vec3(0.6f, 0.5f, 0.1f) * s), p.color, 1);
        AddBall(head, Place(centre + glm::vec3(0, 0, 0.06f), glm::vec3(0.36f, 0.32f, 0.07f) * s), Glow(r), 1);
    }
    else if (p.style == "cap")
    {
        const glm::vec3 top = HeadSurface(a, {0, 1, 0}) - glm::vec3(0, 0.05f, 0);
        // The cap's width comes from the head's radii and so fits any head before p.size is
        // applied, whereas its height of 0.16 depends on p.size alone.
        AddBall(head, Place(top, glm::vec3(a.headRadius.x * 0.95f, 0.16f, a.headRadius.z * 0.95f) * s), p.color, 1);
        AddBall(head, Place(top + glm::vec3(0.1f, 0.12f, 0) * s, glm::vec3(0.12f) * s), r.Color("accent"), 0);
    }
    else if (p.style == "hat")
    {
        const glm::vec3 top = HeadSurface(a, {0, 1, 0}) - glm::vec3(0, 0.08f, 0);
        // On the hat p.size changes only the height. The width and the brim follow the head's
        // radius, so a tall hat still fits.
        AddTube(head, top, top + glm::vec3(0, 0.55f, -0.1f) * s, a.headRadius.x * 0.8f, 0.0f, p.color, 8);
        AddRing(head, top + glm::vec3(0, 0.02f, 0), {0, 1, 0}, a.headRadius.x * 0.78f, 0.05f, Glow(r));
    }
}

void Halo(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    // A ring hovering above the head, held by a thin stem behind it so that it belongs to the head.
    MeshData& head = MeshOf(rig, a.head);
    // The point is taken towards the back of the crown, which keeps the stem out of the face.
    const glm::vec3 top = HeadSurface(a, {0, 1, -0.4f});
    const glm::vec3 ring = top + glm::vec3(0, 0.25f, -0.1f) * p.size;
    AddTube(head, top - glm::vec3(0, 0.05f, 0), ring - glm::vec3(0, 0.0f, 0.0f), 0.025f, 0.02f, Glow(r), 4);
    AddRing(head, ring, {0, 1, 0.3f}, 0.26f * p.size, 0.035f * p.size, p.color);
}

void Fangs(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    MeshData& head = MeshOf(rig, a.head);
    for (float side : {-1.0f, 1.0f})
    {
        // The gap between the fangs scales with their size. They take the recipe's "horn" colour,
        // so p.color has no effect here.
        const glm::vec3 root = a.snout + glm::vec3(0.08f * side, -0.04f, 0.06f) * p.size;
        AddTube(head, root, root + glm::vec3(0, -0.17f, 0.02f) * p.size, 0.045f * p.size, 0.0f, r.Color("horn"), 4);
    }
}

void Jaw(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    // A heavy lower jaw hung on the head, with a row of teeth along it.
    MeshData& head = MeshOf(rig, a.head);
    const glm::vec3 centre = a.headCentre + glm::vec3(0, -0.32f, 0.1f) * p.size;
    AddBox(head, Place(centre, glm::vec3(0.48f, 0.14f, 0.3f) * p.size, Turn({8, 0, 0})), p.color);
    for (int i = -2; i <= 2; ++i)
    {
        // The teeth stand at x = -0.36, -0.18, 0, 0.18 and 0.36, inside the jaw's 0.48. All
        // offsets scale with p.size together, so the row stays seated in the jaw at any size.
        const glm::vec3 root = centre + glm::vec3(0.18f * static_cast<float>(i), 0.1f, 0.24f) * p.size;
        AddTube(head, root, root + glm::vec3(0, 0.16f, 0) * p.size, 0.05f * p.size, 0.0f, r.Color("horn"), 4);
    }
}

void Thorns(Rig& rig, const Anatomy& a, const Recipe&, const PartRecipe& p)
{
    const struct
    {
        glm::vec3 at, out;
    } spots[] = {{{0.4f, 1.4f, 0.1f}, {0.6f, 1, 0}},
                 {{-0.4f, 1.4f, 0.1f}, {-0.6f, 1, 0}},
                 {{0.2f, 1.3f, -0.3f}, {0.2f, 0.6f, -1}},
                 {{-0.25f, 1.2f, -0.35f}, {-0.3f, 0.4f, -1}},
                 {{0.0f, 1.45f, -0.15f}, {0, 1, -0.4f}}};
    // The x values are written for a body whose backRadius.x is 0.56 and are stretched to the
    // actual one: at 0.28 a thorn at 0.4 moves to 0.2. Heights and depths are not adapted.
    // Normalizing `out` makes each of these thorns 0.35 times p.size long, whatever numbers its
    // direction has.
    for (const auto& spot : spots)
        AddTube(MeshOf(rig, a.body), spot.at * glm::vec3(a.backRadius.x / 0.56f, 1, 1),
                spot.at * glm::vec3(a.backRadius.x / 0.56f, 1, 1) + glm::normalize(spot.out) * 0.35f * p.size,
                0.09f * p.size, 0.0f, p.color, 4);
    // Creatures without arms carry negative hand nodes, which must not reach MeshOf.
    for (int arm : {a.handLeft, a.handRight})
        if (arm >= 0)
            AddTube(MeshOf(rig, arm), {0, 0.1f, 0}, glm::vec3(0, 0.38f, -0.1f) * p.size, 0.08f * p.size, 0.0f, p.color,
                    4);
}

void Cracks(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe&)
{
    // Glowing seams on the chest and back of a block body.
    MeshData& mesh = MeshOf(rig, a.body);
    const glm::vec3 r3 = a.backRadius;
    const struct
    {
        glm::vec2 at;
        float angle, length;
    } seams[] = {{{-0.2f, 0.15f}, 35, 0.22f},
                 {{0.15f, -0.05f}, -50, 0.26f},
                 {{0.3f, 0.22f}, 80, 0.14f},
                 {{-0.3f, -0.18f}, 10, 0.18f}};
    // The same seams are used on the front and the back, placed by the body's radii but centred at
    // a fixed height of 1.05. The extra 0.005 in z lifts them just clear of the surface, which
    // would otherwise hide their middle. The recipe's size and colour for this part are not used.
    for (float face : {1.0f, -1.0f})
        for (const auto& seam : seams)
            AddBox(mesh,
                   Place({seam.at.x * r3.x * 1.6f, 1.05f + seam.at.y * r3.y * 1.6f, face * (r3.z + 0.005f)},
                         {seam.length, 0.035f, 0.02f}, Turn({0, 0, seam.angle})),
                   r.Color("glow"));
}

void Gem(Rig& rig, const Anatomy& a, const Recipe&, const PartRecipe& p)
{
    // A crystal standing on the crown, its lower point sunk into the head.
    MeshData& head = MeshOf(rig, a.head);
    const glm::vec3 top = HeadSurface(a, {0, 1, 0});
    const glm::vec3 middle = top + glm::vec3(0, 0.12f, 0) * p.size;
    // Two cones meet at their widest, 0.16 times p.size, and share the same last argument so that
    // their facets line up. The lower point is always 0.08 below the crown, whatever the size.
    AddTube(head, top - glm::vec3(0, 0.08f, 0), middle, 0.0f, 0.16f * p.size, p.color, 5);
    AddTube(head, middle, middle + glm::vec3(0, 0.36f, 0) * p.size, 0.16f * p.size, 0.0f, p.color, 5);
}

void Spark(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    // Four points around the head like a twinkle, each rooted in the surface.
    MeshData& mesh = MeshOf(rig, a.head);
    for (glm::vec3 out :
         {glm::vec3(1, 0.2f, 0), glm::vec3(-1, 0.2f, 0), glm::vec3(0, 1, 0), glm::vec3(0.5f, -0.1f, -0.8f)})
    {
        out = glm::normalize(out);
        // The product is taken per axis, so the root follows a head that is not round and lies at
        // 0.8 of the way to its surface, deep enough to hide the base.
        const glm::vec3 root = a.headCentre + out * a.headRadius * 0.8f;
        AddTube(mesh, root, root + out * 0.42f * p.size, 0.11f * p.size, 0.0f, r.Color("glow"), 4);
    }
}

void Robe(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    // A skirt from the waist to the ground over the legs, with a trim.
    MeshData& mesh = MeshOf(rig, a.body);
    // Only the hem widens with p.size; the waist stays at 0.34 and both heights are fixed in the
    // body's space. At size 1 the skirt is about 0.51 wide at the trim's height, so the trim's
    // radius of 0.5 sits right on the cloth.
    AddTube(mesh, {0, 1.0f, 0}, {0, 0.03f, 0}, 0.34f, 0.52f * p.size, p.color, 8);
    AddRing(mesh, {0, 0.08f, 0}, {0, 1, 0}, 0.5f * p.size, 0.04f, r.Color("glow"));
}

void Beak(Rig& rig, const Anatomy& a, const Recipe&, const PartRecipe& p)
{
    // A short hooked beak: an upper point over a smaller lower one, both rooted inside the face.
    MeshData& head = MeshOf(rig, a.head);
    const float s = p.size;
    const glm::vec3 root = a.snout - glm::vec3(0, 0, 0.08f);
    AddTube(head, root, root + glm::vec3(0, -0.06f, 0.3f) * s, 0.13f * s, 0.0f, p.color, 5);
    // The lower half reaches 0.18 forward against 0.3 for the upper, which gives the overhang, and
    // the darker shade keeps the two apart.
    AddTube(head, root - glm::vec3(0, 0.07f, 0) * s, root + glm::vec3(0, -0.12f, 0.18f) * s, 0.08f * s, 0.0f,
            Darker(p.color, 0.8f), 5);
}

/// A flame standing on a point: an outer tongue and a hot inner one.
void FlameAt(MeshData& mesh, glm::vec3 root, float s, glm::vec4 outer, glm::vec4 inner)
{
    // Both tongues start below `root` to hide their bases. The inner one is narrower, shorter and
    // set slightly forward, and everything scales with `s`, so flames of different sizes keep
    // their shape.
    AddTube(mesh, root - glm::vec3(0, 0.1f, 0) * s, root + glm::vec3(0, 0.55f, -0.08f) * s, 0.2f * s, 0.0f, outer, 6);
    AddTube(mesh, root - glm::vec3(0, 0.05f, -0.04f) * s, root + glm::vec3(0, 0.34f, -0.02f) * s, 0.12f * s, 0.0f,
            inner, 5);
}

void Flame(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    // A flame on the crown and, where there are arms, one on each shoulder.
    FlameAt(MeshOf(rig, a.head), HeadSurface(a, {0, 1, 0}), p.size, p.color, Glow(r));
    for (int arm : {a.handLeft, a.handRight})
        if (arm >= 0)
            FlameAt(MeshOf(rig, arm), {0, 0.1f, 0}, 0.7f * p.size, p.color, Glow(r));
}

void Foliage(Rig& rig, const Anatomy& a, const Recipe& r, const PartRecipe& p)
{
    // A leafy crown over the back and shoulders, behind the head: overlapping clumps, each sunk into the top of
    // the body.
    MeshData& mesh = MeshOf(rig, a.body);
    const float s = p.size;
    // Moving the centre back by half of backRadius.z keeps the leaves clear of the face.
    const glm::vec3 top = a.backPoint + glm::vec3(0, 0.05f, -0.5f * a.backRadius.z);
    const struct
    {
        glm::vec3 at;
        float radius;
    } clumps[] = {{{0, 0.22f, 0}, 0.42f},
                  {{0.38f, 0.08f, 0.05f}, 0.3f},
                  {{-0.38f, 0.1f, 0}, 0.32f},
                  {{0.15f, 0.1f, -0.3f}, 0.3f},
                  {{-0.2f, 0.05f, 0.25f}, 0.26f}};
    // Clump positions are written for radii of 0.5 and stretched per axis: with backRadius.x at
    // 0.6 an x of 0.38 becomes 0.456. The clumps' own radii follow p.size only, so a much larger
    // body spreads them apart. Only the middle clump, at 0.42, passes the 0.35 test and keeps the
    // full colour.
    for (const auto& clump : clumps)
        AddBall(mesh, Place(top + clump.at * a.backRadius / 0.5f * s, glm::vec3(clump.radius) * s),
                clump.radius > 0.35f ? p.color : Darker(p.color, 0.85f), 0);
    AddBall(mesh, Place(top + glm::vec3(0.18f, 0.5f, 0.22f) * s, glm::vec3(0.08f) * s), Glow(r), 0);
}

using PartBuilder = std::function<void(Rig&, const Anatomy&, const Recipe&, const PartRecipe&)>;

// The keys are the part names a recipe may use, and they need not match the function: "sparkle"
// runs Spark. A new part needs an entry here as well as its function. The table is built once, on
// the first call.
const std::map<std::string, PartBuilder>& Builders()
{
    static const std::map<std::string, PartBuilder> builders = {
        {"ears", Ears},     {"horns", Horns},   {"wings", Wings},    {"tail", Tail},     {"shell", Shell},
        {"weapon", Weapon}, {"crest", Crest},   {"halo", Halo},      {"fangs", Fangs},   {"jaw", Jaw},
        {"thorns", Thorns}, {"cracks", Cracks}, {"gem", Gem},        {"sparkle", Spark}, {"robe", Robe},
        {"beak", Beak},     {"flame", Flame},   {"foliage", Foliage}};
    return builders;
}

} // namespace

// False means that the name is unknown and the rig is unchanged. True means only that a builder
// ran, not that it added anything: a weapon for a creature without the needed hand also returns
// true.
bool AddPart(Rig& rig, const Anatomy& anatomy, const Recipe& recipe, const PartRecipe& part)
{
    const auto found = Builders().find(part.part);
    if (found == Builders().end())
        return false;
    found->second(rig, anatomy, recipe, part);
    return true;
}

} // namespace ModelGen
