// The hub on the game's own built lists instead of the small fixture lists.
#pragma once
#include "HubFixture.h"
#include "engine/io/Resources.h"

namespace HubTest
{

class BuiltContentFixture : public HubFixture
{
protected:
    void SetUp() override
    {
        Engine::Resources::SetRoot(ORV_CONTENT_ROOT);
        HubFixture::SetUp();
    }
    std::shared_ptr<const Game::Network::IBuiltInLists> BuiltInLists() const override
    {
        return std::make_shared<Game::Network::ResourceBuiltInLists>();
    }
};

} // namespace HubTest
