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

/// Built-in lists as files of a folder: resource path + ".txt" under the root.
class BuiltInListFolder : public IBuiltInLists
{
public:
    explicit BuiltInListFolder(std::string root) : m_Root(std::move(root)) {}
    std::optional<std::string> Read(const std::string& resourcePath) const override;

private:
    std::string m_Root;
};

} // namespace Game::Network
