#pragma once

#include <optional>
#include <string>

namespace Game::Network
{

/// The built-in copies of the lists, by resource path ("Lists/MonstersList").
class IBuiltInLists
{
public:
    virtual ~IBuiltInLists() = default;
    /// The resource's text, or none when there is no such resource.
    virtual std::optional<std::string> Read(const std::string& resourcePath) const = 0;
};

/// Built-in lists among the engine's built-in resources: resource path + ".txt" under the content root.
class ResourceBuiltInLists : public IBuiltInLists
{
public:
    explicit ResourceBuiltInLists(std::string suffix = ".txt") : m_Suffix(std::move(suffix)) {}
    std::optional<std::string> Read(const std::string& resourcePath) const override;

private:
    std::string m_Suffix;
};

} // namespace Game::Network
