#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Font;
class FontSet;

/// Finds fonts by family name among the files that the system's font packages install, loads each file once and
/// hands out font sets: the family's faces followed by the fallback family's.
class FontRegistry
{
public:
    static constexpr const char* DEFAULT_FAMILY = "Lato";
    static constexpr const char* FALLBACK_FAMILY = "DejaVu Sans";

    static FontRegistry& Shared();
    FontRegistry();
    ~FontRegistry();

    /// Folders searched (recursively) for font files; the system's font folders by default.
    void SetSearchRoots(std::vector<std::filesystem::path> roots);
    /// A file for a family and weight, ahead of the search.
    void Register(std::string family, bool bold, std::filesystem::path file);

    /// The file of a family's face, or empty when none is found.
    std::filesystem::path Locate(std::string_view family, bool bold);
    /// The face, loaded once; null with an error logged when the family is unknown or its file unreadable.
    std::shared_ptr<Font> Find(std::string_view family, bool bold = false);
    /// The family with its bold face and the fallback family behind it. An unknown family logs an error and
    /// gives the default family, so that the text still shows.
    std::shared_ptr<FontSet> GetFontSet(std::string_view family);

private:
    std::filesystem::path Search(const std::string& fileName) const;

    std::vector<std::filesystem::path> m_Roots;
    std::map<std::pair<std::string, bool>, std::filesystem::path, std::less<>> m_Files;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> m_Loaded; ///< by path
    std::map<std::string, std::shared_ptr<FontSet>, std::less<>> m_Sets;
};

} // namespace Engine
