#include "foundation/assets/TemplateAssetReader.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/Bundle.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/SafePath.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneLoader.h"
#include "foundation/assets/AssetPrototype.h"
#include "foundation/assets/PrefabManager.h"

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace
{

constexpr std::string_view TEMPLATE_EXTENSION = ".xml";
constexpr std::string_view MATERIAL_EXTENSION = ".mat";
constexpr std::string_view THEME = "ui/theme.xml";

std::shared_ptr<AssetPrototype> ParseMaterial(const std::string& text, const std::string& name)
{
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("shader") || !json["shader"].is_string())
    {
        Engine::Log::Error("The material {} does not read", name);
        return nullptr;
    }
    auto material = Engine::Material::Create(json["shader"].get<std::string>(), name);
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
    return std::make_shared<MaterialPrototype>(std::move(material));
}

std::string StemOf(const std::string& entry)
{
    const size_t slash = entry.rfind('/');
    std::string file = slash == std::string::npos ? entry : entry.substr(slash + 1);
    return file.substr(0, file.rfind('.'));
}

} // namespace

TemplateAssetReader::TemplateAssetReader(std::filesystem::path cacheRoot) : m_CacheRoot(std::move(cacheRoot)) {}

TemplateAssetReader::~TemplateAssetReader() = default;

Engine::Node* TemplateAssetReader::Parking()
{
    if (!m_Parking)
    {
        Engine::Node* parent = PrefabManager::InactiveBuffer();
        Engine::Node* parking = Engine::Node::Create("Templates", parent);
        parking->SetActive(false);
        m_Parking = parking;
    }
    return m_Parking.Get();
}

std::shared_ptr<AssetPrototype> TemplateAssetReader::BuildTemplate(Engine::SceneLoader& loader, const std::string& file)
{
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
    if (auto it = m_Unpacked.find(bundle.Path()); it != m_Unpacked.end())
        return &it->second;
    Unpacked unpacked;
    unpacked.root = m_CacheRoot / bundle.Path().filename().replace_extension();
    for (const std::string& entry : bundle.Entries())
    {
        const auto target = Engine::ResolveUnder(unpacked.root, entry);
        if (!target)
        {
            Engine::Log::Error("The bundle {} names an entry outside itself: {}", bundle.Path().string(), entry);
            continue;
        }
        Engine::Files::EnsureFolder(target->parent_path());
        if (const auto status = Engine::Files::WriteAtomic(*target, *bundle.Read(entry)); !status)
            Engine::Log::Error("Could not unpack {}: {}", entry, status.error);
    }
    unpacked.loader = std::make_unique<Engine::SceneLoader>(unpacked.root);
    return &m_Unpacked.emplace(bundle.Path(), std::move(unpacked)).first->second;
}

std::shared_ptr<AssetPrototype> TemplateAssetReader::ReadFromBundle(const Engine::Bundle& bundle, std::string_view name,
                                                                    LoadObjType type)
{
    // An asset is found by its name wherever it lies in the bundle.
    const std::string_view extension = type == LoadObjType::Material ? MATERIAL_EXTENSION : TEMPLATE_EXTENSION;
    for (const std::string& entry : bundle.Entries())
    {
        if (!entry.ends_with(extension) || StemOf(entry) != name)
            continue;
        if (type == LoadObjType::Material)
            return ParseMaterial(*bundle.Read(entry), std::string(name));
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
        if (entry.ends_with(MATERIAL_EXTENSION))
            prototype = ParseMaterial(*bundle.Read(entry), StemOf(entry));
        else if (entry.ends_with(TEMPLATE_EXTENSION))
            prototype = BuildTemplate(*Unpack(bundle)->loader, entry);
        if (prototype)
            all.emplace_back(StemOf(entry), std::move(prototype));
    }
    return all;
}

std::shared_ptr<AssetPrototype> TemplateAssetReader::ReadResource(std::string_view path, LoadObjType type)
{
    if (type == LoadObjType::Material)
    {
        const auto text = Engine::Resources::Read(std::string(path) + std::string(MATERIAL_EXTENSION));
        return text ? ParseMaterial(*text, std::string(path)) : nullptr;
    }
    const std::string file = std::string(path) + std::string(TEMPLATE_EXTENSION);
    if (!Engine::Resources::Exists(file))
        return nullptr;
    if (!m_Resources)
    {
        m_Resources = std::make_unique<Engine::SceneLoader>(Engine::Resources::Root());
        if (Engine::Resources::Exists(THEME))
        {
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
