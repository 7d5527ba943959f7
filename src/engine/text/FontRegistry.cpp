/*
 * Maps a family and weight to a file, the file to a loaded font and the family to a set of faces,
 * with a cache at each step. GetFontSet asks Find for the faces, Find asks Locate for the path,
 * and Locate takes a registered or remembered file before it searches the roots for a known file
 * name. Register drops the cached sets so that the next request sees the new file; fonts already
 * loaded stay cached by path.
 */
#include "engine/text/FontRegistry.h"

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/FontSet.h"

#include <array>
#include <system_error>

namespace Engine
{
namespace
{
struct KnownFamily
{
    const char* family;
    const char* regularFile;
    const char* boldFile;
};

// The file names the font packages install.
constexpr std::array KNOWN_FAMILIES{
    KnownFamily{"Lato", "Lato-Regular.ttf", "Lato-Bold.ttf"},
    KnownFamily{"Comfortaa", "Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"},
    KnownFamily{"DejaVu Sans", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
};
} // namespace

FontRegistry& FontRegistry::Shared()
{
    static FontRegistry registry;
    return registry;
}

FontRegistry::FontRegistry() : m_Roots{"/usr/share/fonts", "/usr/local/share/fonts"} {}

FontRegistry::~FontRegistry() = default;

void FontRegistry::SetSearchRoots(std::vector<std::filesystem::path> roots)
{
    m_Roots = std::move(roots);
}

void FontRegistry::Register(std::string family, bool bold, std::filesystem::path file)
{
    m_Sets.clear();
    m_Files[{std::move(family), bold}] = std::move(file);
}

std::filesystem::path FontRegistry::Search(const std::string& fileName) const
{
    for (const auto& root : m_Roots)
    {
        std::error_code error;
        // Errors go to the code instead of being thrown: a root that does not exist ends its loop
        // and the next one is tried.
        for (auto it = std::filesystem::recursive_directory_iterator(
                 root, std::filesystem::directory_options::skip_permission_denied, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->path().filename() == fileName && it->is_regular_file(error))
                return it->path();
    }
    return {};
}

std::filesystem::path FontRegistry::Locate(std::string_view family, bool bold)
{
    const auto key = std::make_pair(std::string(family), bold);
    if (auto it = m_Files.find(key); it != m_Files.end())
        return it->second;
    for (const KnownFamily& known : KNOWN_FAMILIES)
        if (family == known.family)
            if (auto path = Search(bold ? known.boldFile : known.regularFile); !path.empty())
                return m_Files[key] = path;
    // A miss is not remembered, so the next request for this face searches again.
    return {};
}

std::shared_ptr<Font> FontRegistry::Find(std::string_view family, bool bold)
{
    const auto path = Locate(family, bold);
    if (path.empty())
    {
        Log::Error("No font file of the family \"{}\"{} was found", family, bold ? " (bold)" : "");
        return nullptr;
    }
    // A failed load leaves a null entry, so the next Find for this path tries again.
    auto& font = m_Loaded[path.string()];
    if (!font)
        font = Font::Load(path.string());
    return font;
}

std::shared_ptr<FontSet> FontRegistry::GetFontSet(std::string_view family)
{
    if (auto it = m_Sets.find(family); it != m_Sets.end())
        return it->second;

    std::vector<std::shared_ptr<Font>> regular{Find(family, false)};
    if (!regular.front())
    {
        // Without this check a missing default family would make the function call itself without
        // end.
        if (family == DEFAULT_FAMILY)
            throw std::runtime_error("The default font family " + std::string(DEFAULT_FAMILY) + " is not installed");
        auto fallback = GetFontSet(DEFAULT_FAMILY);
        // The alias spares the next request for this name the search and the error.
        m_Sets.emplace(std::string(family), fallback);
        return fallback;
    }
    // A family without a bold face draws bold text with its regular faces.
    std::vector<std::shared_ptr<Font>> bold;
    // Locate is asked first because Find would log an error for a family that merely lacks a bold
    // face.
    if (!Locate(family, true).empty())
        bold.push_back(Find(family, true));
    if (family != FALLBACK_FAMILY)
    {
        regular.push_back(Find(FALLBACK_FAMILY, false));
        if (!bold.empty())
            bold.push_back(Find(FALLBACK_FAMILY, true));
    }
    // When the family's own bold file does not load, the fallback family must not become the main
    // bold face; with an empty list the set uses the regular faces.
    if (!bold.empty() && !bold.front())
        bold.clear();
    auto set = std::make_shared<FontSet>(std::string(family), std::move(regular), std::move(bold));
    m_Sets.emplace(std::string(family), set);
    return set;
}

} // namespace Engine
