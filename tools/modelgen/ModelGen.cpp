// The model tool. Usage:
//   orvandel-modelgen sample OUT.glb                      the engine's sample creature
//   orvandel-modelgen monster RECIPE.json OUT.glb OUT.png  a monster from its recipe, with its portrait
//   orvandel-modelgen sheet OUT.png PORTRAIT.png...       a contact sheet of portraits
//   orvandel-modelgen pose RECIPE.json CLIP TIME OUT.png  a portrait in the pose of a clip, for checking clips
#include "Creature.h"
#include "GltfWriter.h"
#include "Portrait.h"
#include "SampleCreature.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr int PORTRAIT_SIZE = 256;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "orvandel-modelgen: %s\n", message.c_str());
    return 1;
}

int Pose(const char* recipePath, const char* clip, const char* time, const char* png)
{
    using namespace ModelGen;
    try
    {
        const Recipe recipe = LoadRecipe(recipePath);
        const Rig rig = BuildCreature(recipe).Posed(clip, std::strtof(time, nullptr));
        if (!SavePng(RenderPortrait(rig, recipe.Color("body"), PORTRAIT_SIZE), png))
            return Fail(std::string("cannot write ") + png);
    }
    catch (const RecipeError& error)
    {
        return Fail(error.what());
    }
    return 0;
}

int Monster(const char* recipePath, const char* glb, const char* png)
{
    using namespace ModelGen;
    try
    {
        const Recipe recipe = LoadRecipe(recipePath);
        const Rig rig = BuildCreature(recipe);
        for (const RigNode& node : rig.nodes)
            if (node.mesh.positions.size() > 65535)
                return Fail(std::string(recipePath) + ": node " + node.name + " has too many vertices");
        if (!WriteGlb(rig, glb))
            return Fail(std::string("cannot write ") + glb);
        // The backdrop is the body's colour paled; a dark body is paled further, or it would melt into it.
        const glm::vec4 body = recipe.Color("body");
        const float luminance = glm::dot(glm::vec3(body), glm::vec3(0.299f, 0.587f, 0.114f));
        const float pale = std::clamp(0.35f + (0.5f - luminance), 0.35f, 0.7f);
        const glm::vec4 backdrop = glm::mix(body, glm::vec4(1.0f), pale);
        if (!SavePng(RenderPortrait(rig, backdrop, PORTRAIT_SIZE), png))
            return Fail(std::string("cannot write ") + png);
    }
    catch (const RecipeError& error)
    {
        return Fail(error.what());
    }
    return 0;
}

int Sheet(int count, char** paths, const char* out)
{
    std::vector<ModelGen::Picture> portraits;
    for (int i = 0; i < count; ++i)
    {
        ModelGen::Picture picture;
        if (!ModelGen::LoadPng(paths[i], picture))
            return Fail(std::string("cannot read ") + paths[i]);
        portraits.push_back(std::move(picture));
    }
    if (!ModelGen::SavePng(ModelGen::ContactSheet(portraits, 6), out))
        return Fail(std::string("cannot write ") + out);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "sample") == 0)
        return ModelGen::WriteGlb(ModelGen::SampleCreature(), argv[2]) ? 0
                                                                       : Fail(std::string("cannot write ") + argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "monster") == 0)
        return Monster(argv[2], argv[3], argv[4]);
    if (argc == 6 && std::strcmp(argv[1], "pose") == 0)
        return Pose(argv[2], argv[3], argv[4], argv[5]);
    if (argc >= 4 && std::strcmp(argv[1], "sheet") == 0)
        return Sheet(argc - 3, argv + 3, argv[2]);
    std::fprintf(stderr, "usage: orvandel-modelgen sample OUT.glb | monster RECIPE.json OUT.glb OUT.png | "
                         "sheet OUT.png PORTRAIT.png...\n");
    return 2;
}
