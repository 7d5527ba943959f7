/*
 * Turns bundle entries and built-in resources into asset prototypes, chosen by extension.
 * Materials are parsed from memory by ParseMaterial, which fetches pictures through a
 * PictureReader suited to the source. Templates go through BuildTemplate and a SceneLoader: a
 * bundle gets its own after Unpack has written its entries to disk, while built-in templates share
 * one made on first use. Built nodes hang under a common parking node. Callers get null both for
 * an asset that is absent and for one that fails to build.
 */
#include "foundation/assets/TemplateAssetReader.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/Bundle.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/SafePath.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneLoader.h"
#include "foundation/assets/AssetPrototype.h"
#include "foundation/assets/PrefabManager.h"

#include <functional>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <optional>

namespace
{

constexpr std::string_view TEMPLATE_EXTENSION = ".xml";
constexpr std::string_view MATERIAL_EXTENSION = ".mat";
constexpr std::string_view THEME = "ui/theme.xml";

constexpr std::pair<std::string_view, Engine::BlendMode> BLEND_MODES[] = {{"Opaque", Engine::BlendMode::Opaque},
                                                                          {"Alpha", Engine::BlendMode::Alpha},
                                                                          {"Additive", Engine::BlendMode::Additive}};
constexpr std::pair<std::string_view, Engine::TextureFilter> FILTERS[] = {
    {"Nearest", Engine::TextureFilter::Nearest},
    {"Linear", Engine::TextureFilter::Linear},
    {"Mipmapped", Engine::TextureFilter::Mipmapped}};
constexpr std::pair<std::string_view, Engine::TextureWrap> WRAPS[] = {{"Clamp", Engine::TextureWrap::Clamp},
                                                                      {"Repeat", Engine::TextureWrap::Repeat}};

/// The value named by a JSON string, or fallback (logged) for an unknown name.
template <class T, std::size_t N>
T NamedValue(const nlohmann::ordered_json& value, const std::pair<std::string_view, T> (&names)[N], T fallback,
             const std::string& material)
{
    // The spelling must match exactly: "alpha" does not find "Alpha" and ends in the fallback, as
    // does a value that is no string.
    if (value.is_string())
        for (const auto& [name, result] : names)
            if (value.get<std::string>() == name)
                return result;
    Engine::Log::Error("The material {} names an unknown mode {}", material, value.dump());
    return fallback;
}

/// Reads a picture that a material names: a file beside it in its bundle, or a built-in resource.
using PictureReader = std::function<std::optional<std::string>(const std::string& file)>;

void ReadTextures(const nlohmann::ordered_json& textures, Engine::Material& material, const PictureReader& read)
{
    for (const auto& [slot, value] : textures.items())
    {
        // A slot is a file name, or {"file": ..., "filter": ..., "wrap": ...}.
        const auto& file = value.is_object() ? value.value("file", nlohmann::ordered_json()) : value;
        // An object without "file" yields JSON null and is caught here too; the remaining slots
        // are still read.
        if (!file.is_string())
        {
            Engine::Log::Error("The material {} names no picture for {}", material.Name(), slot);
            continue;
        }
        auto filter = Engine::TextureFilter::Mipmapped;
        auto wrap = Engine::TextureWrap::Clamp;
        if (value.is_object() && value.contains("filter"))
            filter = NamedValue(value["filter"], FILTERS, filter, material.Name());
        if (value.is_object() && value.contains("wrap"))
            wrap = NamedValue(value["wrap"], WRAPS, wrap, material.Name());
        const auto bytes = read(file.get<std::string>());
        if (!bytes)
        {
            Engine::Log::Error("The material {} names the missing picture {}", material.Name(), file.dump());
            continue;
        }
        const std::vector<std::uint8_t> data(bytes->begin(), bytes->end());
        if (auto texture = Engine::Texture::Decode(data, file.get<std::string>(), filter, wrap))
            material.SetTexture(slot, std::move(texture));
    }
}

std::shared_ptr<AssetPrototype> ParseMaterial(const std::string& text, const std::string& name,
                                              const PictureReader& readPicture)
{
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check handles together with a missing shader, the one required field.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("shader") || !json["shader"].is_string())
    {
        Engine::Log::Error("The material {} does not read", name);
        return nullptr;
    }
    auto material = Engine::Material::Create(json["shader"].get<std::string>(), name);
    // A colour that is not exactly four numbers is passed over without a log line: [1, 0, 0] sets
    // nothing, [1, 0, 0, 1] is applied.
    if (const auto colors = json.find("colors"); colors != json.end() && colors->is_object())
        for (const auto& [key, value] : colors->items())
            if (value.is_array() && value.size() == 4 &&
                std::all_of(value.begin(), value.end(), [](auto& v) { return v.is_number(); }))
                material->SetColor(key, glm::vec4(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                                  value[3].get<float>()));
    if (const auto floats = json.find("floats"); floats != json.end() && floats->is_object())
        for (const auto& [key, value] : floats->items())
            if (value.is_number())
                material->SetFloat(key, value.get<float>());
    // Without a "blend" field the material keeps the mode it was created with; an unknown name
    // sets Opaque.
    if (const auto blend = json.find("blend"); blend != json.end())
        material->SetBlend(NamedValue(*blend, BLEND_MODES, Engine::BlendMode::Opaque, name));
    if (const auto twoSided = json.find("twoSided"); twoSided != json.end() && twoSided->is_boolean())
        material->SetTwoSided(twoSided->get<bool>());
    // The number must be written as an integer: 3000 is applied, while 3000.0 parses as a float
    // and is ignored.
    if (const auto queue = json.find("queue"); queue != json.end() && queue->is_number_integer())
        material->SetRenderQueue(queue->get<int>());
    if (const auto textures = json.find("textures"); textures != json.end() && textures->is_object())
        ReadTextures(*textures, *material, readPicture);
    return std::make_shared<MaterialPrototype>(std::move(material));
}

PictureReader PicturesOf(const Engine::Bundle& bundle)
{
    // The lambda holds the bundle by reference, so it must not outlive it. Callers here use it up
    // within a single ParseMaterial call.
    return [&bundle](const std::string& file) -> std::optional<std::string>
    {
        if (const std::string* bytes = bundle.Read(file))
            return *bytes;
        return std::nullopt;
    };
}

std::optional<std::string> BuiltInPicture(const std::string& file)
{
    // The name is used as written: a material "ui/panel" that names "ground.png" asks for
    // "ground.png", not "ui/ground.png".
    return Engine::Resources::Read(file);
}

std::string StemOf(const std::string& entry)
{
    // Drops the folders and the last extension: "ui/shop.window.xml" gives "shop.window". A name
    // without a slash or a dot comes back whole.
    const size_t slash = entry.rfind('/');
    std::string file = slash == std::string::npos ? entry : entry.substr(slash + 1);
    return file.substr(0, file.rfind('.'));
}

} // namespace

TemplateAssetReader::TemplateAssetReader(std::filesystem::path cacheRoot) : m_CacheRoot(std::move(cacheRoot)) {}

// Defined here because the header only forward-declares SceneLoader, and destroying the unique_ptr
// members needs its full definition.
TemplateAssetReader::~TemplateAssetReader() = default;

Engine::Node* TemplateAssetReader::Parking()
{
    // The handle reads empty once its node has been destroyed, so a new parking node is then made
    // instead of a dead one being returned.
    if (!m_Parking)
    {
        Engine::Node* parent = PrefabManager::InactiveBuffer();
        Engine::Node* parking = Engine::Node::Create("Templates", parent);
        // Switched off before the first template is built beneath it, so that no template is ever
        // built under an active parking node.
        parking->SetActive(false);
        m_Parking = parking;
    }
    return m_Parking.Get();
}

std::shared_ptr<AssetPrototype> TemplateAssetReader::BuildTemplate(Engine::SceneLoader& loader, const std::string& file)
{
    // An exception from the loader ends here as a null result, so one broken template does not
    // stop ReadAll from reading the rest of the bundle.
    try
    {
        Engine::Node* node = loader.Instantiate(file, Parking());
        return node ? std::make_shared<NodePrototype>(node) : nullptr;
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("The template {} does not build: {}", file, error.what());
        return nullptr;
    }
}

TemplateAssetReader::Unpacked* TemplateAssetReader::Unpack(const Engine::Bundle& bundle)
{
    // Keyed by the bundle's path and kept as long as the reader. Map elements stay in place when
    // others are added, so the returned pointer remains valid.
    if (auto it = m_Unpacked.find(bundle.Path()); it != m_Unpacked.end())
        return &it->second;
    Unpacked unpacked;
    // A bundle "data/forest.bundle" unpacks into the folder "forest" under the cache root.
    unpacked.root = m_CacheRoot / bundle.Path().filename().replace_extension();
    for (const std::string& entry : bundle.Entries())
    {
        // An entry name may hold folders, so it is resolved against the root first; one that does
        // not resolve is skipped and the others still unpack.
        const auto target = Engine::ResolveUnder(unpacked.root, entry);
        if (!target)
        {
            Engine::Log::Error("The bundle {} names an entry outside itself: {}", bundle.Path().string(), entry);
            continue;
        }
        Engine::Files::EnsureFolder(target->parent_path());
        // A failed write is logged and the loop goes on. The bundle still counts as unpacked
        // afterwards, so later requests do not try the file again.
        if (const auto status = Engine::Files::WriteAtomic(*target, *bundle.Read(entry)); !status)
            Engine::Log::Error("Could not unpack {}: {}", entry, status.error);
    }
    unpacked.loader = std::make_unique<Engine::SceneLoader>(unpacked.root);
    // Stored only when complete: an exception on the way here leaves no entry, and the next
    // request starts over.
    return &m_Unpacked.emplace(bundle.Path(), std::move(unpacked)).first->second;
}

std::shared_ptr<AssetPrototype> TemplateAssetReader::ReadFromBundle(const Engine::Bundle& bundle, std::string_view name,
                                                                    LoadObjType type)
{
    // An asset is found by its name wherever it lies in the bundle.
    const std::string_view extension = type == LoadObjType::Material ? MATERIAL_EXTENSION : TEMPLATE_EXTENSION;
    // The first match in entry order decides, even if it then fails to build. With "a/shop.xml"
    // before "b/shop.xml", the name "shop" gives the former.
    for (const std::string& entry : bundle.Entries())
    {
        if (!entry.ends_with(extension) || StemOf(entry) != name)
            continue;
        if (type == LoadObjType::Material)
            return ParseMaterial(*bundle.Read(entry), std::string(name), PicturesOf(bundle));
        // The whole bundle is unpacked, not just this entry, because the template may include
        // others. Materials return above and cause no unpacking.
        Unpacked* unpacked = Unpack(bundle);
        return BuildTemplate(*unpacked->loader, entry);
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::shared_ptr<AssetPrototype>>>
TemplateAssetReader::ReadAll(const Engine::Bundle& bundle)
{
    std::vector<std::pair<std::string, std::shared_ptr<AssetPrototype>>> all;
    for (const std::string& entry : bundle.Entries())
    {
        std::shared_ptr<AssetPrototype> prototype;
        // Entries with neither extension, such as pictures, leave the prototype empty and are left
        // out, like those that fail to build. Two entries with the same stem both appear in the
        // result.
        if (entry.ends_with(MATERIAL_EXTENSION))
            prototype = ParseMaterial(*bundle.Read(entry), StemOf(entry), PicturesOf(bundle));
        else if (entry.ends_with(TEMPLATE_EXTENSION))
            prototype = BuildTemplate(*Unpack(bundle)->loader, entry);
        if (prototype)
            all.emplace_back(StemOf(entry), std::move(prototype));
    }
    return all;
}

// The path comes without an extension: "ui/shop" reads "ui/shop.mat" for a material and
// "ui/shop.xml" for any other type. The material is named by the full path here, by its stem when
// it comes from a bundle.
std::shared_ptr<AssetPrototype> TemplateAssetReader::ReadResource(std::string_view path, LoadObjType type)
{
    if (type == LoadObjType::Material)
    {
        const auto text = Engine::Resources::Read(std::string(path) + std::string(MATERIAL_EXTENSION));
        return text ? ParseMaterial(*text, std::string(path), BuiltInPicture) : nullptr;
    }
    const std::string file = std::string(path) + std::string(TEMPLATE_EXTENSION);
    if (!Engine::Resources::Exists(file))
        return nullptr;
    // The theme is loaded along with the loader, before the first built-in template is built from
    // it.
    if (!m_Resources)
    {
        m_Resources = std::make_unique<Engine::SceneLoader>(Engine::Resources::Root());
        if (Engine::Resources::Exists(THEME))
        {
            // A theme that throws is logged and the loader is kept, so templates are still built
            // and the theme is not tried again.
            try
            {
                m_Resources->LoadTheme(std::string(THEME));
            }
            catch (const std::exception& error)
            {
                Engine::Log::Error("The theme does not read: {}", error.what());
            }
        }
    }
    return BuildTemplate(*m_Resources, file);
}
