#pragma once

#include "engine/core/Object.h"
#include "foundation/assets/IAssetManagerHost.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Engine
{
class Node;
class SceneLoader;
} // namespace Engine

/// The game's asset reader. A template is a scene file "<name>.xml" and a material a small JSON file
/// "<name>.mat", both in bundles and among the built-in resources:
///
///     {"shader": "...", "colors": {"_Color": [r, g, b, a]}, "floats": {"_Glow": 0.5},
///      "blend": "Opaque|Alpha|Additive", "twoSided": true, "queue": 3000,
///      "textures": {"_MainTex": "ground.png",
///                   "_Mask": {"file": "mask.png", "filter": "Nearest|Linear|Mipmapped", "wrap": "Clamp|Repeat"}}}
///
/// A material's pictures lie in its own bundle (a built-in material's among the resources); a plain file name is
/// mipmapped and clamped. A bundle's entries are unpacked once into a cache folder of their
/// own so that its templates can include one another. Templates are built once and parked inactive; pools copy
/// them.
class TemplateAssetReader final : public IAssetReader
{
public:
    explicit TemplateAssetReader(std::filesystem::path cacheRoot);
    ~TemplateAssetReader() override;

    std::shared_ptr<AssetPrototype> ReadFromBundle(const Engine::Bundle& bundle, std::string_view name,
                                                   LoadObjType type) override;
    std::vector<std::pair<std::string, std::shared_ptr<AssetPrototype>>> ReadAll(const Engine::Bundle& bundle) override;
    std::shared_ptr<AssetPrototype> ReadResource(std::string_view path, LoadObjType type) override;

private:
    struct Unpacked
    {
        std::filesystem::path root;
        std::unique_ptr<Engine::SceneLoader> loader;
    };
    Unpacked* Unpack(const Engine::Bundle& bundle);
    std::shared_ptr<AssetPrototype> BuildTemplate(Engine::SceneLoader& loader, const std::string& file);
    Engine::Node* Parking();

    std::filesystem::path m_CacheRoot;
    std::map<std::filesystem::path, Unpacked> m_Unpacked;
    std::unique_ptr<Engine::SceneLoader> m_Resources;
    Engine::Handle<Engine::Node> m_Parking;
};
