// Every monster of the list has a built model that the game can play: its controller's clips, the parameters the
// battle and the skills set, the forehead marker and a portrait. Broken recipes stop the model tool with the file
// and the entry named.
#include "ContentFiles.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/io/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "support/TempFolder.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace
{

using ContentTest::SourceList;

// Checks the built monster models against what plays them: the shared animator controller, the
// battle and skill parameters, and the source monster list. The controller is loaded once and
// supplies both the parameter names and the clip names that each model file must contain.
// LowestPoint then measures the model in its rest pose to tell whether it stands on the ground.
// The last test goes the other way and runs the model tool on broken recipes, expecting a failing
// exit code, a telling message and no model file.
std::shared_ptr<const Engine::AnimatorController> MonsterController()
{
    Engine::Resources::SetRoot(ORV_CONTENT_ROOT);
    return Engine::AnimatorController::Load("anim/Monster.json");
}

/// The lowest point of a model's meshes in its rest pose, the shadow disc left out.
float LowestPoint(const Engine::Model& model)
{
    // A model without any mesh keeps this starting value, so a caller that expects a height near 0
    // fails instead of passing by accident.
    float lowest = std::numeric_limits<float>::max();
    std::function<void(int, const glm::mat4&)> walk = [&](int index, const glm::mat4& parent)
    {
        const auto& node = model.nodes[static_cast<std::size_t>(index)];
        // Scale applies first, then rotation, then translation, then the parent. With the parent
        // at y = 1 and an unrotated node at y = -0.4 scaled by 0.5, a vertex at y = -1 lands at 1
        // - 0.4 - 0.5 = 0.1.
        const glm::mat4 world = parent * glm::translate(glm::mat4(1.0f), node.position) *
                                glm::mat4_cast(node.rotation) * glm::scale(glm::mat4(1.0f), node.scale);
        if (node.mesh >= 0 && node.name != "Shadow")
            for (const glm::vec3& p : model.meshes[static_cast<std::size_t>(node.mesh)].mesh->Positions())
                lowest = std::min(lowest, (world * glm::vec4(p, 1.0f)).y);
        // Children are walked even below a node that has no mesh or is the shadow; just the
        // shadow's own vertices are left out.
        for (int child : node.children)
            walk(child, world);
    };
    for (int root : model.roots)
        walk(root, glm::mat4(1.0f));
    return lowest;
}

TEST(MonsterModelsTest, EveryKindHasAModelWithTheClipsMarkerAndPortraitTheGameUses)
{
    const auto controller = MonsterController();
    ASSERT_TRUE(controller);
    std::set<std::string> parameters;
    for (const auto& parameter : controller->parameters)
        parameters.insert(parameter.name);
    // What the battle sets, and every animation a skill names.
    std::set<std::string> needed = {"Attack", "TakeDamage", "Run", "Dead"};
    // A skill's animation is a parameter name, so each new one used in the skill list must also be
    // added to the controller. Values that are not strings are passed over.
    for (const auto& skill : SourceList("AttackLogicsList"))
        for (const auto& [key, value] : skill.items())
            if (key == "animation" && value.is_string())
                needed.insert(value.get<std::string>());
    for (const std::string& name : needed)
        EXPECT_TRUE(parameters.count(name)) << "anim/Monster.json lacks the parameter " << name;

    std::set<std::string> assets;
    for (const auto& kind : SourceList("MonstersList"))
        assets.insert(kind["params"]["assetName"].get<std::string>());
    // Kinds that share an asset count once here. The lower bound keeps a shortened or empty list
    // from passing with little or nothing checked.
    ASSERT_GE(assets.size(), 24u);
    for (const std::string& asset : assets)
    {
        SCOPED_TRACE(asset);
        const std::filesystem::path root(ORV_CONTENT_ROOT);
        // An ASSERT ends the whole test at the first asset that fails it, while the EXPECT checks
        // below report and go on to the next asset.
        ASSERT_TRUE(std::filesystem::exists(root / "portraits" / (asset + ".png")));
        const auto model = Engine::ModelLoader::LoadFile(root / "models" / (asset + ".glb"));
        std::set<std::string> clips;
        for (const auto& clip : model->clips)
            clips.insert(clip->name);
        // The clips are compared by exact name, and every state of the controller needs its clip
        // in every model, since all of them are checked against the same controller.
        for (const auto& state : controller->states)
            EXPECT_TRUE(clips.count(state.clip)) << "no clip " << state.clip;
        const auto forehead = std::find_if(model->nodes.begin(), model->nodes.end(),
                                           [](const auto& node) { return node.name == "Forehead"; });
        ASSERT_NE(forehead, model->nodes.end());
        // The roots check below makes this a height in model space: a root has no parent transform
        // to add to its position.
        EXPECT_GT(forehead->position.y, 0.5f);
        // The roots are node indices, so the iterator is turned into one by subtracting the start:
        // the fourth node is looked for as 3.
        EXPECT_TRUE(std::find(model->roots.begin(), model->roots.end(), forehead - model->nodes.begin()) !=
                    model->roots.end())
            << "the marker must not move with the body";
        // It stands on the ground: its lowest point, shadow aside, touches y = 0 without sinking into it.
        EXPECT_NEAR(LowestPoint(*model), 0.0f, 0.05f) << "the creature floats or sinks";
    }
}

TEST(MonsterModelsTest, ABrokenRecipeStopsTheToolNamingTheFileAndTheEntry)
{
    const Orv::Test::TempFolder folder;
    struct Case
    {
        const char* recipe;
        const char* message;
    };
    // The first recipe lacks its closing brace and fails as JSON; the others parse but hold a
    // value the tool must refuse. Parts are counted from 0 in the messages, so the single gem with
    // size -1 is "part 0".
    const std::array<Case, 7> cases = {{
        {"{\"plan\": \"biped\", \"element\": \"Fire\"", "Broken.json"},
        {"{\"plan\": \"octopus\", \"element\": \"Fire\"}", "unknown body plan \"octopus\""},
        {"{\"plan\": \"blob\", \"element\": \"Steam\"}", "unknown element \"Steam\""},
        {"{\"plan\": \"blob\", \"element\": \"Fire\", \"palette\": {\"body\": \"red\"}}", "palette \"body\""},
        {"{\"plan\": \"blob\", \"element\": \"Fire\", \"parts\": [{\"part\": \"antlers\"}]}",
         "unknown part \"antlers\""},
        {"{\"plan\": \"blob\", \"element\": \"Fire\", \"parts\": [{\"part\": \"gem\", \"size\": -1}]}", "part 0"},
        {"{\"plan\": \"serpent\", \"element\": \"Fire\", \"body\": \"crystal\"}", "unknown body \"crystal\""},
    }};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.recipe);
        const auto recipe = folder.Path() / "Broken.json";
        std::ofstream(recipe) << c.recipe;
        const auto log = folder.Path() / "log.txt";
        const auto model = folder.Path() / "Broken.glb";
        // The tool is given the recipe, then the model and portrait to write. Only its error
        // stream goes to the log, which the shell empties again for each case.
        const std::string command = std::string(ORV_MODELGEN) + " monster " + recipe.string() + " " + model.string() +
                                    " " + (folder.Path() / "Broken.png").string() + " 2> " + log.string();
        EXPECT_NE(std::system(command.c_str()), 0);
        std::ifstream in(log);
        const std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // Whatever the fault, the message must also lead back to the recipe's file.
        EXPECT_NE(message.find("Broken"), std::string::npos) << message;
        EXPECT_FALSE(std::filesystem::exists(model));
    }
}

} // namespace
