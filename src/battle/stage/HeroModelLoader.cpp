#include "battle/stage/HeroModelLoader.h"

#include "battle/stage/HeroModel.h"
#include "player/monsters/Monster.h"

std::string HeroModelLoader::ResourceFor(const Monster& kind)
{
    return "models/" + kind.GetParams().AssetName + ".glb";
}

void HeroModelLoader::RequestModel(const Monster& kind, Loaded loaded)
{
    // ModelInstance::Load shares each file, refuses a name that leaves the content folder and logs what does not
    // read.
    if (std::shared_ptr<HeroModel> model = HeroModel::Make(ResourceFor(kind)))
        loaded(std::move(model));
}
