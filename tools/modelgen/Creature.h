#pragma once

// Turns a recipe into a rig: the body plan's nodes and meshes, the eyes, every part fixed to the node it grows
// from (so nothing floats loose), the forehead marker and the shadow, then the plan's clips.
#include "Recipe.h"
#include "Rig.h"

namespace ModelGen
{

/// Where parts attach, in the space of the node that carries them.
struct Anatomy
{
    int body = -1;
    int head = -1;
    glm::vec3 headCentre{0.0f};
    glm::vec3 headRadius{0.4f};
    bool boxHead = false;
    glm::vec3 backPoint{0.0f}; // on the body node, the top of the back
    glm::vec3 backRadius{0.4f};
    glm::vec3 tailRoot{0.0f}; // on the body node
    glm::vec3 tailDirection{0.0f, 0.4f, -1.0f};
    int handRight = -1;
    int handLeft = -1;
    glm::vec3 handPoint{0.0f}; // on the arm node, mirrored for the left
    glm::vec3 snout{0.0f};     // on the head node, the front of the face
    std::vector<int> segments;
    float forehead = 2.0f;
};

Rig BuildCreature(const Recipe& recipe);

/// Adds one part; returns false for a part name it does not know.
bool AddPart(Rig& rig, const Anatomy& anatomy, const Recipe& recipe, const PartRecipe& part);

/// The point on the head's surface in a direction (x to the side, y up, z forward).
glm::vec3 HeadSurface(const Anatomy& anatomy, glm::vec3 direction);

} // namespace ModelGen
