#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine
{

namespace
{
std::vector<Renderer*>& Registry()
{
    static std::vector<Renderer*> renderers;
    return renderers;
}
} // namespace

Renderer::Renderer()
{
    Registry().push_back(this);
}

Renderer::~Renderer()
{
    auto& all = Registry();
    all.erase(std::find(all.begin(), all.end(), this));
}

const std::vector<Renderer*>& Renderer::All()
{
    return Registry();
}

} // namespace Engine
