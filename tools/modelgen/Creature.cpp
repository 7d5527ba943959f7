/*
 * Builds a monster's rig from its recipe. A function for the body plan adds the nodes and meshes
 * and returns an Anatomy, and the eyes, then the parts, find their places through its points and
 * node indices. The markers, the clips and the final scaling follow in that order, so the measures
 * before the last step are in unscaled units. Nodes are referred to by their index in the rig, and
 * each mesh reference is used up before another node is added, so none has to survive growth of
 * the list.
 */
#include "Creature.h"

#include "Clips.h"
#include "Shapes.h"

namespace ModelGen
{

namespace
{

/// A limb hanging from its joint: a tapered tube and a round end (hand, paw or foot).
int Limb(Rig& rig, const char* name, int parent, glm::vec3 joint, glm::vec3 reach, float radius, glm::vec3 end,
         glm::vec4 color)
{
    // The node sits at the joint and the mesh is built around its origin, so turning the node
    // swings the limb from hip or shoulder.
    const int node = rig.Add(name, parent, joint);
    MeshData& mesh = rig.nodes[static_cast<std::size_t>(node)].mesh;
    AddTube(mesh, glm::vec3(0.0f), reach, radius, radius * 0.85f, color);
    // The end is pushed forward by 0.3 of its depth, so a foot has more toe than heel: with a
    // depth of 0.21 it reaches 0.273 ahead of the ankle and 0.147 behind.
    AddBall(mesh, Place(reach + glm::vec3(0.0f, 0.0f, end.z * 0.3f), end), color);
    return node;
}

Anatomy Biped(Rig& rig, const Recipe& r)
{
    Anatomy a;
    const glm::vec4 body = r.Color("body"), belly = r.Color("belly");
    const float b = r.bulk, h = r.head;
    // The body's origin is on the ground, so a child's height is its height above the ground, and
    // turning the body pivots it at ground level.
    a.body = rig.Add("Body", -1, {0, 0, 0});
    MeshData& torso = rig.nodes[static_cast<std::size_t>(a.body)].mesh;
    AddBall(torso, Place({0, 0.95f, 0}, glm::vec3(0.42f, 0.46f, 0.36f) * b), body);
    AddBall(torso, Place({0, 0.9f, 0.13f * b}, glm::vec3(0.3f, 0.32f, 0.26f) * b), belly);
    for (float side : {-1.0f, 1.0f})
    {
        // Bulk spreads the hips but leaves heights and leg length alone. The foot's centre stays
        // at 0.62 - 0.5 = 0.12 for a thin or a fat monster, so the feet keep their level.
        Limb(rig, side < 0 ? "LegL" : "LegR", a.body, {0.2f * side * b, 0.62f, 0}, {0, -0.5f, 0}, 0.13f,
             {0.15f, 0.09f, 0.21f}, Darker(body, 0.85f));
        const int arm = Limb(rig, side < 0 ? "ArmL" : "ArmR", a.body, {0.44f * side * b, 1.16f, 0},
                             {0.12f * side, -0.44f, 0.08f}, 0.1f, {0.13f, 0.13f, 0.13f}, body);
        (side < 0 ? a.handLeft : a.handRight) = arm;
    }
    // The centre of the hand ball on the right arm: the reach, plus the forward push in Limb, 0.08
    // + 0.3 * 0.13, or about 0.12.
    a.handPoint = {0.12f, -0.44f, 0.12f};
    a.head = rig.Add("Head", a.body, {0, 1.32f, 0});
    // Lifted from the neck, where the node turns, in step with the head's size. The head's
    // underside is then only 0.12 * h below the joint, and a larger head grows mostly upwards.
    a.headCentre = {0, 0.34f * h, 0.02f};
    a.headRadius = glm::vec3(0.5f, 0.46f, 0.46f) * h;
    AddBall(rig.nodes[static_cast<std::size_t>(a.head)].mesh, Place(a.headCentre, a.headRadius), body, 2);
    a.snout = a.headCentre + glm::vec3(0, -0.12f, 0.44f) * h;
    a.backPoint = {0, 1.1f, -0.3f * b};
    a.backRadius = glm::vec3(0.42f, 0.46f, 0.36f) * b;
    a.tailRoot = {0, 0.75f, -0.3f * b};
    a.tailDirection = {0, 0.2f, -1};
    // Measured from the ground, not in head space, so 1.32 has to match the height of the head
    // node above. With h = 1 it is 1.32 + 0.34 + 0.46 + 0.05 = 2.17.
    a.forehead = 1.32f + a.headCentre.y + a.headRadius.y + 0.05f;
    return a;
}

// Body and head for four legs, with the torso longest along z. It has no arms, so both hand
// indices stay at -1.
Anatomy Quadruped(Rig& rig, const Recipe& r)
{
    Anatomy a;
    const glm::vec4 body = r.Color("body"), belly = r.Color("belly");
    const float b = r.bulk, h = r.head;
    a.body = rig.Add("Body", -1, {0, 0, 0});
    MeshData& torso = rig.nodes[static_cast<std::size_t>(a.body)].mesh;
    AddBall(torso, Place({0, 0.74f, 0}, glm::vec3(0.44f, 0.4f, 0.66f) * b), body);
    AddBall(torso, Place({0, 0.62f, 0.06f}, glm::vec3(0.34f, 0.3f, 0.5f) * b), belly);
    const char* names[4] = {"LegFL", "LegFR", "LegBL", "LegBR"};
    for (int i = 0; i < 4; ++i)
    {
        // Odd and even pick the side, the first or second pair picks front or back, in the order
        // of the names: i = 2 gives side -1 and front -1, which is LegBL.
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        const float front = i < 2 ? 1.0f : -1.0f;
        Limb(rig, names[i], a.body, {0.26f * side * b, 0.52f, 0.38f * front * b}, {0, -0.46f, 0}, 0.12f,
             {0.14f, 0.08f, 0.17f}, Darker(body, 0.85f));
    }
    // The neck moves forward with bulk, since the chest reaches 0.66 * b and would otherwise
    // swallow the head of a bulky body.
    a.head = rig.Add("Head", a.body, {0, 1.0f, 0.56f * b});
    a.headCentre = {0, 0.14f, 0.16f};
    a.headRadius = glm::vec3(0.42f, 0.38f, 0.4f) * h;
    MeshData& head = rig.nodes[static_cast<std::size_t>(a.head)].mesh;
    AddBall(head, Place(a.headCentre, a.headRadius), body, 2);
    // The muzzle is centred on this point of the face and the nose sits on the muzzle's front, so
    // both follow the head's size.
    a.snout = a.headCentre + glm::vec3(0, -0.1f, 0.38f) * h;
    AddBall(head, Place(a.snout, glm::vec3(0.2f, 0.15f, 0.17f) * h), belly);
    AddBall(head, Place(a.snout + glm::vec3(0, 0.07f, 0.15f) * h, glm::vec3(0.06f) * h), r.Color("eye"));
    a.backPoint = {0, 1.08f, -0.05f};
    a.backRadius = glm::vec3(0.44f, 0.4f, 0.66f) * b;
    a.tailRoot = {0, 0.86f, -0.6f * b};
    a.tailDirection = {0, 0.6f, -0.8f};
    a.forehead = 1.0f + a.headCentre.y + a.headRadius.y + 0.05f;
    return a;
}

// An upright body on thin legs. No wings are built here: the plan only supplies the back's point
// and radius, and the hand indices stay at -1.
Anatomy Flyer(Rig& rig, const Recipe& r)
{
    Anatomy a;
    const glm::vec4 body = r.Color("body"), belly = r.Color("belly");
    const float b = r.bulk, h = r.head;
    a.body = rig.Add("Body", -1, {0, 0, 0});
    MeshData& torso = rig.nodes[static_cast<std::size_t>(a.body)].mesh;
    AddBall(torso, Place({0, 1.08f, 0}, glm::vec3(0.46f, 0.5f, 0.46f) * b), body, 2);
    AddBall(torso, Place({0, 0.98f, 0.16f * b}, glm::vec3(0.34f, 0.38f, 0.34f) * b), belly);
    for (float side : {-1.0f, 1.0f})
        Limb(rig, side < 0 ? "LegL" : "LegR", a.body, {0.17f * side, 0.66f, 0}, {0, -0.58f, 0.02f}, 0.06f,
             {0.1f, 0.06f, 0.14f}, r.Color("horn"));
    a.head = rig.Add("Head", a.body, {0, 1.42f, 0.06f});
    a.headCentre = {0, 0.2f * h, 0.04f};
    a.headRadius = glm::vec3(0.42f, 0.4f, 0.4f) * h;
    AddBall(rig.nodes[static_cast<std::size_t>(a.head)].mesh, Place(a.headCentre, a.headRadius), body, 2);
    a.snout = a.headCentre + glm::vec3(0, -0.1f, 0.38f) * h;
    a.backPoint = {0, 1.25f, -0.3f * b};
    a.backRadius = glm::vec3(0.46f, 0.5f, 0.46f) * b;
    a.tailRoot = {0, 0.9f, -0.4f * b};
    a.tailDirection = {0, -0.1f, -1};
    a.forehead = 1.42f + a.headCentre.y + a.headRadius.y + 0.05f;
    return a;
}

// The body node has no mesh of its own; the coil is made of separate segment nodes, listed from
// tail to neck.
Anatomy Serpent(Rig& rig, const Recipe& r)
{
    Anatomy a;
    const glm::vec4 body = r.Color("body"), belly = r.Color("belly");
    const float b = r.bulk, h = r.head;
    a.body = rig.Add("Body", -1, {0, 0, 0});
    // A coil lying on the ground that rises into a neck; each ball overlaps the next.
    const glm::vec3 coil[8] = {{0.3f, 0.13f, -0.82f},   {0.05f, 0.17f, -0.68f}, {-0.22f, 0.22f, -0.45f},
                               {-0.16f, 0.26f, -0.12f}, {0.14f, 0.29f, 0.1f},   {0.08f, 0.55f, 0.34f},
                               {0, 0.84f, 0.42f},       {0, 1.1f, 0.42f}};
    // The first five radii equal the heights of their centres, so those balls just touch the
    // ground. Change a height and its radius together.
    const float radius[8] = {0.13f, 0.17f, 0.22f, 0.26f, 0.29f, 0.26f, 0.23f, 0.21f};
    for (int i = 0; i < 8; ++i)
    {
        // Bulk widens the coil sideways and lengthwise only. Heights and vertical radii stay as
        // they are, which keeps the coil resting on the ground.
        const glm::vec3 at = coil[i] * glm::vec3(b, 1.0f, b);
        // Each segment hangs from the body, not from the one before it, so moving one does not
        // drag the rest along.
        const int node = rig.Add("Seg" + std::to_string(i), a.body, at);
        MeshData& mesh = rig.nodes[static_cast<std::size_t>(node)].mesh;
        const float rb = radius[i] * b;
        AddBall(mesh, Place({0, 0, 0}, glm::vec3(rb * 1.05f, radius[i], rb * 1.1f)), body);
        // The belly colour shows because this ball reaches 0.45 + 0.7 = 1.15 rb forward, just past
        // the 1.1 rb of the ball around it.
        AddBall(mesh, Place({0, -0.03f, rb * 0.45f}, glm::vec3(rb * 0.8f, radius[i] * 0.8f, rb * 0.7f)), belly);
        a.segments.push_back(node);
    }
    a.head = rig.Add("Head", a.body, glm::vec3(0, 1.28f, 0.46f * b));
    a.headCentre = {0, 0.1f, 0.08f};
    a.headRadius = glm::vec3(0.36f, 0.3f, 0.42f) * h;
    MeshData& head = rig.nodes[static_cast<std::size_t>(a.head)].mesh;
    AddBall(head, Place(a.headCentre, a.headRadius), body, 2);
    a.snout = a.headCentre + glm::vec3(0, -0.08f, 0.4f) * h;
    AddBall(head, Place(a.snout, glm::vec3(0.24f, 0.12f, 0.16f) * h), belly);
    // On the thick fourth ball, at a height of 0.26 + 0.2 = 0.46. The ball's top is at 0.52, so
    // this point lies slightly inside it.
    a.backPoint = coil[3] * glm::vec3(b, 1.0f, b) + glm::vec3(0, 0.2f, 0);
    a.backRadius = glm::vec3(0.26f);
    a.tailRoot = coil[0] * glm::vec3(b, 1.0f, b);
    a.tailDirection = {0.3f, 0.3f, -1};
    a.forehead = 1.28f + a.headCentre.y + a.headRadius.y + 0.05f;
    return a;
}

// Here bulk scales heights as well as widths, and the recipe's head size is not used, because the
// body itself serves as the head.
Anatomy Blob(Rig& rig, const Recipe& r)
{
    Anatomy a;
    const glm::vec4 body = r.Color("body"), belly = r.Color("belly");
    const float b = r.bulk;
    a.body = rig.Add("Body", -1, {0, 0, 0});
    MeshData& mesh = rig.nodes[static_cast<std::size_t>(a.body)].mesh;
    if (r.body == "crystal")
    {
        // A standing crystal: a short point in the ground, an eight-sided column and a tall point, the face on
        // the column. Its head is the column, narrower than the round blob's.
        constexpr int SIDES = 8;
        AddTube(mesh, {0, 0, 0}, glm::vec3(0, 0.3f, 0) * b, 0.14f * b, 0.4f * b, belly, SIDES);
        AddTube(mesh, glm::vec3(0, 0.3f, 0) * b, glm::vec3(0, 0.82f, 0) * b, 0.4f * b, 0.4f * b, body, SIDES);
        AddTube(mesh, glm::vec3(0, 0.82f, 0) * b, glm::vec3(0, 1.32f, 0) * b, 0.4f * b, 0.0f, body, SIDES);
        a.head = rig.Add("Head", a.body, glm::vec3(0, 0.56f, 0) * b);
        a.headCentre = glm::vec3(0, 0.06f, 0) * b;
        // An eight-sided column with corners at 0.4 has its flat sides at 0.4 * cos(22.5°), about
        // 0.37 from the axis, so the face lies on a flat side instead of floating before it.
        a.headRadius = glm::vec3(0.37f, 0.5f, 0.37f) * b;
        a.snout = a.headCentre + glm::vec3(0, -0.12f, 0.37f) * b;
        a.backPoint = {0, 1.0f * b, -0.2f * b};
        a.backRadius = glm::vec3(0.4f, 0.3f, 0.4f) * b;
        // The tail's direction is not set in this plan, so the default in Anatomy applies,
        // backwards and slightly up.
        a.tailRoot = {0, 0.45f * b, -0.36f * b};
        a.forehead = 1.32f * b + 0.05f;
        return a;
    }
    // The ball runs from -0.02 * b to 1.02 * b, so it sinks a little into the ground, and its top
    // is the height used for the forehead below.
    AddBall(mesh, Place({0, 0.5f * b, 0}, glm::vec3(0.62f, 0.52f, 0.58f) * b), body, 2);
    AddBall(mesh, Place({0, 0.32f * b, 0.2f * b}, glm::vec3(0.42f, 0.3f, 0.42f) * b), belly);
    // The head is the blob itself: a node without a mesh so that the face moves with a nod.
    a.head = rig.Add("Head", a.body, glm::vec3(0, 0.5f, 0) * b); // turns about the blob's middle
    a.headCentre = glm::vec3(0, 0.06f, 0) * b;
    a.headRadius = glm::vec3(0.62f, 0.5f, 0.58f) * b;
    a.snout = a.headCentre + glm::vec3(0, -0.2f, 0.55f) * b;
    a.backPoint = {0, 0.9f * b, -0.2f * b};
    a.headRadius.y = 0.5f * b;
    a.backRadius = a.headRadius;
    a.tailRoot = {0, 0.35f * b, -0.5f * b};
    a.forehead = 1.02f * b + 0.05f;
    return a;
}

// Two builds share the limbs: a block torso with a box head, or a boulder whose head node has no
// mesh and only carries the face at the boulder's front.
Anatomy Golem(Rig& rig, const Recipe& r)
{
    Anatomy a;
    const glm::vec4 body = r.Color("body"), belly = r.Color("belly");
    const float b = r.bulk, h = r.head;
    const bool boulder = r.body == "boulder";
    a.body = rig.Add("Body", -1, {0, 0, 0});
    MeshData& torso = rig.nodes[static_cast<std::size_t>(a.body)].mesh;
    if (boulder)
        AddBall(torso, Place({0, 1.0f, 0}, glm::vec3(0.72f, 0.62f, 0.6f) * b), body, 1);
    else
        AddBox(torso, Place({0, 1.05f, 0}, glm::vec3(0.56f, 0.44f, 0.4f) * b, Turn({0, 0, 3})), body);
    AddBox(torso, Place({0, 0.64f, 0.04f}, glm::vec3(0.4f, 0.14f, 0.32f) * b), Darker(body, 0.8f));
    for (float side : {-1.0f, 1.0f})
    {
        const int leg = rig.Add(side < 0 ? "LegL" : "LegR", a.body, {0.27f * side * b, 0.62f, 0});
        // The box ends at 0.62 - 0.3 - 0.31 = 0.01, just above the ground. Its size does not
        // depend on bulk; only the spacing of the legs does.
        AddBox(rig.nodes[static_cast<std::size_t>(leg)].mesh, Place({0, -0.3f, 0.02f}, {0.19f, 0.31f, 0.22f}),
               Darker(body, 0.85f));
        const int arm = rig.Add(side < 0 ? "ArmL" : "ArmR", a.body, {0.66f * side * b, 1.28f, 0});
        MeshData& mesh = rig.nodes[static_cast<std::size_t>(arm)].mesh;
        // Centred on the pivot, so the shoulder stays covered at whatever angle the arm swings.
        AddBall(mesh, Place({0, 0, 0}, glm::vec3(0.26f)), body, 0);
        AddTube(mesh, {0, 0, 0}, {0.1f * side, -0.56f, 0.06f}, 0.17f, 0.2f, body);
        AddBox(mesh, Place({0.1f * side, -0.68f, 0.08f}, glm::vec3(0.23f, 0.2f, 0.23f)), Darker(body, 0.9f));
        (side < 0 ? a.handLeft : a.handRight) = arm;
    }
    a.handPoint = {0.1f, -0.68f, 0.2f};
    a.head = rig.Add("Head", a.body, {0, boulder ? 1.3f : 1.46f, boulder ? 0.42f * b : 0.04f});
    a.headCentre = {0, 0.18f, 0.04f};
    a.headRadius = glm::vec3(0.3f, 0.24f, 0.26f) * h;
    // Set for the boulder too: its eyes then lie on a flat front facing straight ahead, as on the
    // block head.
    a.boxHead = true;
    if (!boulder)
        AddBox(rig.nodes[static_cast<std::size_t>(a.head)].mesh, Place(a.headCentre, a.headRadius), belly);
    a.snout = a.headCentre + glm::vec3(0, -0.1f, a.headRadius.z);
    a.backPoint = {0, boulder ? 1.55f * b : 1.49f, -0.1f};
    a.backRadius = glm::vec3(0.56f, 0.44f, 0.4f) * b;
    a.tailRoot = {0, 0.8f, -0.38f * b};
    a.forehead = (boulder ? 1.62f * b : 1.46f + a.headCentre.y + a.headRadius.y) + 0.05f;
    return a;
}

/// Big round eyes: a white, a coloured iris, a dark pupil and a highlight, set into the face.
void Eyes(Rig& rig, const Anatomy& a, const Recipe& r)
{
    MeshData& mesh = rig.nodes[static_cast<std::size_t>(a.head)].mesh;
    // Sized from the head's half width, so eyes grow with the head: a half width of 0.5 and an eye
    // factor of 1 give 0.1, or 0.08 on a box head.
    const float e = 0.2f * a.headRadius.x * r.eyes * (a.boxHead ? 0.8f : 1.0f);
    for (float side : {-1.0f, 1.0f})
    {
        const glm::vec3 direction = glm::normalize(glm::vec3(0.4f * side, 0.16f, 0.9f));
        const glm::vec3 at = HeadSurface(a, direction);
        const glm::vec3 out = a.boxHead ? glm::vec3(0, 0, 1) : direction;
        // Turns the balls' z axis, their thin one, to point out of the face.
        const glm::quat facing = glm::quat(glm::vec3(0, 0, 1), out);
        // Each layer must stand out past the one before or it would be hidden. Along the outward
        // axis the fronts are at 0.45 e for the white, 0.62 e for the iris, 0.68 e for the pupil
        // and about 0.8 e for the highlight.
        AddBall(mesh, Place(at - out * (0.25f * e), glm::vec3(e, e * 1.15f, e * 0.7f), facing), {1, 1, 1, 1});
        AddBall(mesh, Place(at + out * (0.32f * e), glm::vec3(e * 0.62f, e * 0.72f, e * 0.3f), facing), r.Color("eye"));
        AddBall(mesh, Place(at + out * (0.48f * e), glm::vec3(e * 0.34f, e * 0.4f, e * 0.2f), facing),
                {0.02f, 0.02f, 0.05f, 1});
        AddBall(mesh, Place(at + out * (0.62f * e) + glm::vec3(0.22f * e * side, 0.28f * e, 0), glm::vec3(e * 0.18f)),
                {1, 1, 1, 1}, 0);
    }
}

// Multiplies lengths in place, so it must run once per rig. Translation tracks are included
// because an animated translation replaces the node's own; rotations, scale tracks and normals do
// not change under a uniform scale.
void Scale(Rig& rig, float size)
{
    for (RigNode& node : rig.nodes)
    {
        node.translation *= size;
        for (glm::vec3& p : node.mesh.positions)
            p *= size;
    }
    for (Clip& clip : rig.clips)
        for (Track& track : clip.tracks)
            if (track.path == "translation")
                for (float& value : track.values)
                    value *= size;
}

} // namespace

glm::vec3 HeadSurface(const Anatomy& anatomy, glm::vec3 direction)
{
    if (anatomy.boxHead)
    {
        // On the front face of a block head, or the top for directions pointing up.
        const glm::vec3 r = anatomy.headRadius;
        // Tested on the direction as given, which is not normalised for a box head, so callers
        // should pass a unit vector.
        if (direction.y > 0.7f)
            return anatomy.headCentre + glm::vec3(direction.x * r.x, r.y, direction.z * r.z);
        // Depth is ignored, so the point is on the front face even for a direction to the side.
        // The 1.3 spreads points outwards: the eyes' x of about 0.4 lands at 0.52 of the half
        // width.
        return anatomy.headCentre + glm::vec3(direction.x * r.x * 1.3f, direction.y * r.y, r.z);
    }
    // Scaling a unit vector by the three radii puts the point on the ellipsoid whatever the length
    // of the direction, which must not be zero.
    return anatomy.headCentre + glm::normalize(direction) * anatomy.headRadius;
}

Rig BuildCreature(const Recipe& recipe)
{
    Rig rig;
    rig.name = recipe.species;
    Anatomy anatomy;
    switch (recipe.plan)
    {
    case Plan::Biped:
        anatomy = Biped(rig, recipe);
        break;
    case Plan::Quadruped:
        anatomy = Quadruped(rig, recipe);
        break;
    case Plan::Flyer:
        anatomy = Flyer(rig, recipe);
        break;
    case Plan::Serpent:
        anatomy = Serpent(rig, recipe);
        break;
    case Plan::Blob:
        anatomy = Blob(rig, recipe);
        break;
    case Plan::Golem:
        anatomy = Golem(rig, recipe);
        break;
    }
    // Needs the head index and radii from the plan, so it cannot run before the switch.
    Eyes(rig, anatomy, recipe);
    for (const PartRecipe& part : recipe.parts)
        if (!AddPart(rig, anatomy, recipe, part))
            throw RecipeError(recipe.species + ": unknown part \"" + part.part + "\"");

    // The forehead marker stays out of the animated body: bars and numbers sit at its height.
    rig.Add("Forehead", -1, {0, anatomy.forehead, 0});
    // A root node, so it stays flat when the body tilts, and raised by 0.01 to keep it off the
    // plane of the ground.
    const int shadow = rig.Add("Shadow", -1, {0, 0.01f, 0});
    rig.nodes[static_cast<std::size_t>(shadow)].surface = Surface::Shadow;
    const float spread = recipe.plan == Plan::Serpent || recipe.plan == Plan::Quadruped ? 0.85f : 0.7f;
    AddDisc(rig.nodes[static_cast<std::size_t>(shadow)].mesh, {0, 0, 0}, spread * recipe.bulk,
            {0.05f, 0.03f, 0.1f, 0.45f});

    // Made once all nodes exist, including those added by parts, and before scaling, which also
    // has to reach the clips' translation tracks.
    rig.clips = MakeClips(rig, recipe.plan);
    Scale(rig, recipe.size);
    return rig;
}

} // namespace ModelGen
