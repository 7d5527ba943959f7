#pragma once

#include "battle/field/IMonsterModel.h"

/// Monster models from the built-in resources: models/<asset name>.glb, played by the shared monster controller. The
/// model is made when asked and handed over at once; a kind without a readable model gets none, once logged.
class HeroModelLoader final : public IModelLoader
{
public:
    void RequestModel(const Monster& kind, Loaded loaded) override;

    static std::string ResourceFor(const Monster& kind);
};
