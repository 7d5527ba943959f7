#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{
class Bundle;
class Material;
} // namespace Engine
class AssetPrototype;
enum class LoadObjType : int;

/// What the asset manager asks of the layers above it: the window manager's asset-problem message, the
/// profile's skin list and the localised texts. The game installs one; without it the manager logs instead.
class IAssetManagerHost
{
public:
    virtual ~IAssetManagerHost() = default;
    /// Shows the asset-problem message for a group, locked, with one Retry action that calls retry once.
    virtual void ShowAssetProblemMessage(const std::string& assetName, std::function<void()> retry) = 0;
    /// The planet skin of a planet level counted from 1.
    virtual std::string GetSkinForLevel(int level) = 0;
    /// The text of a key in the current language.
    virtual std::string GetText(std::string_view key) = 0;
    /// Remaining seconds as a text with unit letters.
    virtual std::string GetTimeWithLetters(int seconds, bool shortForm) = 0;
    /// A material of the monster icon database by name ("Scroll"), or null when there is none.
    virtual std::shared_ptr<Engine::Material> GetIconMaterial(std::string_view /*name*/) { return nullptr; }
};

/// Turns bundle entries and built-in resources into prototypes. The engine's template files are read by the
/// game's reader; tests hand in their own.
class IAssetReader
{
public:
    virtual ~IAssetReader() = default;
    /// The asset of that name in bundle as a template or a material, or null when it has none.
    virtual std::shared_ptr<AssetPrototype> ReadFromBundle(const Engine::Bundle& bundle, std::string_view name,
                                                           LoadObjType type) = 0;
    /// Every asset of bundle with its name, in the bundle's order.
    virtual std::vector<std::pair<std::string, std::shared_ptr<AssetPrototype>>>
    ReadAll(const Engine::Bundle& bundle) = 0;
    /// A built-in template such as "UI/Prefabs/QuestBar", or a material such as "UI/GreyscaleMat".
    virtual std::shared_ptr<AssetPrototype> ReadResource(std::string_view path, LoadObjType type) = 0;
};

/// The text side of a floating battle label: writes the localised name and the colour of a hit outcome.
class IBattleLabelText
{
public:
    virtual ~IBattleLabelText() = default;
    virtual void ApplyText(int flag) = 0;
};
