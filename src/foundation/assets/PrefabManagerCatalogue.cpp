/*
 * Each getter turns a fixed or computed asset address into a live instance by calling
 * GetInstantiatedPrefab and casting the handle it returns to the kind the caller needs. Two small
 * helpers, RequestWithInitializer and RequestGameObject, carry most of these requests. The planet
 * part works on shared addresses: InitializePlanetAssets names them, ChangePlanetSkin then points
 * them at a skin's folder, and the scenery and atmosphere getters read them. Localize does the
 * same for the victory and defeat texts. The rest are helpers for materials, file paths, vectors
 * and countdown labels, some of which keep their first successful result.
 */
#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/util/EnumNames.h"

#include <fmt/format.h>
#include <unordered_map>

namespace
{

constexpr std::string_view PLANET_FOLDER = "Planet/";
constexpr std::int64_t SECONDS_IN_DAY = 86400;

// Turns RRGGBB or RRGGBBAA into channels from 0 to 1; without the last pair alpha is 1. "67253AD1"
// gives red 0x67 = 103 / 255, about 0.40, and alpha 0xD1 = 209 / 255, about 0.82. The text must
// hold at least six hex digits and no leading '#', because std::stoi throws on a pair that does
// not start with a digit.
glm::vec4 FromHex(std::string_view hex)
{
    auto pair = [&](size_t i) { return static_cast<float>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)); };
    return {pair(0) / 255.0f, pair(2) / 255.0f, pair(4) / 255.0f, hex.size() >= 8 ? pair(6) / 255.0f : 1.0f};
}

} // namespace

// Passes no callback, so a group that is not loaded yet yields null at once and nothing is queued.
// The cast also yields null when the handle is of another kind, so callers have one null check for
// both cases.
PrefabManager::InitializerInfo PrefabManager::RequestWithInitializer(const AssetPathInfo& info, Engine::Node* parent,
                                                                     const AssetOwner& owner)
{
    return std::dynamic_pointer_cast<PrefabInfoWithInitializer>(
        GetInstantiatedPrefab(info, &GetPrefabInfoWithInitializer, nullptr, owner, parent, LoadObjType::Prefab, true));
}

// The counterpart for prefabs that need no initializer: the handle is built by
// GetPrefabInfoGameObject, and the same null rules apply.
PrefabManager::GameObjectInfo PrefabManager::RequestGameObject(const AssetPathInfo& info, Engine::Node* parent,
                                                               const AssetOwner& owner)
{
    return std::dynamic_pointer_cast<PrefabInfoGameObject>(
        GetInstantiatedPrefab(info, &GetPrefabInfoGameObject, nullptr, owner, parent, LoadObjType::Prefab, true));
}

PrefabManager::InitializerInfo PrefabManager::GetGeneratedNumberInfo()
{
    return RequestWithInitializer(m_GeneratedNumberAssetInfo, nullptr, nullptr);
}
PrefabManager::InitializerInfo PrefabManager::GetGesture()
{
    return RequestWithInitializer(m_NewGestureAssetInfo, nullptr, nullptr);
}
PrefabManager::InitializerInfo PrefabManager::GetLabelVictory_Back(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_LabelVictory_Back, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetLabelDefeat_Back(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_LabelDefeat_Back, parent, owner);
}
// The localized text comes first and the default address is the fallback, so a language without
// its own prefab still shows a label. The failed first attempt leaves its messages in the log even
// when the fallback succeeds.
PrefabManager::InitializerInfo PrefabManager::GetLabelVictory_Text(Engine::Node* parent, const AssetOwner& owner)
{
    if (auto info = RequestWithInitializer(m_LabelVictory_Text, parent, owner))
        return info;
    return RequestWithInitializer(m_LabelVictory_Default, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetLabelDefeat_Text(Engine::Node* parent, const AssetOwner& owner)
{
    if (auto info = RequestWithInitializer(m_LabelDefeat_Text, parent, owner))
        return info;
    return RequestWithInitializer(m_LabelDefeat_Default, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetDeathEffect(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_DeathEffect, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetResurrectionEffect(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_ResurrectionEffect, parent, owner);
}
// The last argument, useBuffer, is false here: the copy is made outside the pools and its owner is
// built from the parent, so it is meant to live as long as that parent.
PrefabManager::GameObjectInfo PrefabManager::GetShadow(Engine::Node* parent)
{
    return std::dynamic_pointer_cast<PrefabInfoGameObject>(GetInstantiatedPrefab(
        m_ShadowAssetInfo, &GetPrefabInfoGameObject, nullptr, AssetOwner(parent), parent, LoadObjType::Prefab, false));
}
PrefabManager::InitializerInfo PrefabManager::GetTeleportEffect(Engine::Node* parent)
{
    return RequestWithInitializer(m_TeleportEffect, parent, AssetOwner(parent));
}
PrefabManager::GameObjectInfo PrefabManager::GetBounceScroll(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestGameObject(m_BounceScroll, parent, owner);
}
// Passes neither constructor, owner nor parent. The kind of handle is therefore not chosen here,
// and the cast gives null if it is not a PrefabInfoGameObject.
PrefabManager::GameObjectInfo PrefabManager::GetSoundManager()
{
    return std::dynamic_pointer_cast<PrefabInfoGameObject>(
        GetInstantiatedPrefab(m_SoundManager, nullptr, nullptr, nullptr, nullptr, LoadObjType::Prefab, true));
}
PrefabManager::InitializerInfo PrefabManager::GetEffectSummon_Start(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_SummonEffectStart, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetEffectSummon_End(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_SummonEffectEnd, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetEffectPowerUp_Start(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_PowerUpEffectStart, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetEffectPowerUp_End(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_PowerUpEffectEnd, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetEffectReveal_Start(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_RevealEffectStart, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetEffectReveal_End(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_RevealEffectEnd, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetEffectEvolve_Start(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_EvolveEffectEnd, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetAchieveEffect(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_AchieveEffect, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetAchieveSound(const AssetOwner& owner)
{
    return RequestWithInitializer(m_AchieveSound, nullptr, owner);
}
PrefabManager::GameObjectInfo PrefabManager::GetTutorialRingEffect(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestGameObject(m_TutorialRingAssetInfo, parent, owner);
}
PrefabManager::InitializerInfo PrefabManager::GetHeroAppearAnimation(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestWithInitializer(m_HeroAppear, parent, owner);
}
PrefabManager::GameObjectInfo PrefabManager::GetChest(Engine::Node* parent, const AssetOwner& owner)
{
    return RequestGameObject(m_ChestAssetInfo, parent, owner);
}
// Materials go through the same request path as prefabs, but need both LoadObjType::Material and
// the material constructor. There is no parent, since a material is not placed in the scene tree.
PrefabManager::MaterialInfo PrefabManager::GetPlanetMaterial(const AssetOwner& owner)
{
    return std::dynamic_pointer_cast<PrefabInfoMaterial>(GetInstantiatedPrefab(
        m_PlanetMaterial, &GetPrefabInfoMaterial, nullptr, owner, nullptr, LoadObjType::Material, true));
}
PrefabManager::AnimatorInfo PrefabManager::GetStoryCharacter(CharacterName character, const AssetOwner& owner)
{
    // One address object serves all characters, so its name must be set before each request; the
    // folder stays as it is.
    m_Story_Char.m_Name = Game::Utils::ToStringCached(character);
    return std::dynamic_pointer_cast<PrefabInfoAnimator>(GetInstantiatedPrefab(
        m_Story_Char, &GetPrefabInfoAnimator, nullptr, owner, nullptr, LoadObjType::Prefab, true));
}

// For the language "en" the names become "Victory_en" and "Defeat_en". Only later requests see the
// change; labels already handed out keep their text.
void PrefabManager::Localize(std::string_view lang)
{
    m_LabelVictory_Text = AssetPathInfo(std::string(ClientFolder), fmt::format("Victory_{}", lang));
    m_LabelDefeat_Text = AssetPathInfo(std::string(ClientFolder), fmt::format("Defeat_{}", lang));
}

// Sets the names and leaves the folders empty, so these addresses lead to no skin until
// ChangePlanetSkin has run. The array counts from 0 and the assets from 1: index 0 holds
// "Group1_LOD1".
void PrefabManager::InitializePlanetAssets()
{
    for (int i = 0; i < SCENERY_GROUPS; ++i)
        m_AssetsPath[static_cast<size_t>(i)] = AssetPathInfo("", fmt::format("Group{}_LOD1", i + 1));
    m_AtmosphereMatPath = AssetPathInfo("", "AtmosphereMat");
    m_FogColors = {FromHex("67253AD1"), FromHex("1B4970FF"), FromHex("383577FF"), FromHex("12596EFF")};
}

// Moves the planet addresses to the skin of the given level. Both error checks come before the
// first write, so a bad level or an empty skin name leaves the current skin fully in place.
void PrefabManager::ChangePlanetSkin(int level)
{
    if (level < 1)
    {
        Engine::Log::Error("No planet skin for the planet level {}", level);
        return;
    }
    const std::string skin = s_Host ? s_Host->GetSkinForLevel(level) : std::string();
    if (skin.empty())
    {
        Engine::Log::Error("The skin list names no skin for the planet level {}", level);
        return;
    }
    // Levels may share a skin; then the group is not preloaded again and the addresses and fog
    // stay untouched.
    if (skin == m_PlanetSkin)
        return;
    m_PlanetSkin = skin;
    const std::string folder = std::string(PLANET_FOLDER) + skin;
    // Asks for the whole folder, hence the empty name. Requests without a callback return null
    // until that group is present.
    PreloadGroup(AssetPathInfo(folder, ""), false);
    // Only the folder changes, in place, so pointers given out by EnvGroupAddress stay valid and
    // lead to the new skin.
    for (AssetPathInfo& address : m_AssetsPath)
        address.m_Folder = folder;
    m_AtmosphereMatPath.m_Folder = folder;
    // The planet material differs from the other addresses: its name follows the skin, so a skin
    // "Ice" gives "IceMat", and its folder is left alone.
    m_PlanetMaterial.m_Name = skin + "Mat";
    m_PlanetSkinPath = folder;
    // Scenery parts follow the skin too, as the planet expects.
    for (auto& [name, address] : m_NameToInfo)
        address.m_Folder = folder;
    auto& settings = Engine::RenderSettings::Get();
    // The four fog colours repeat by level: level 1 takes index 0, level 4 index 3, and level 5
    // index 0 again. The check for level < 1 above keeps the index from going negative.
    settings.fogColor = m_FogColors[static_cast<size_t>((level - 1) % 4)];
}

// Group numbers run from 1 to SCENERY_GROUPS. The result points into the manager's own array, so
// the caller must not delete it or keep it beyond the manager's life.
const AssetPathInfo* PrefabManager::EnvGroupAddress(int groupNum)
{
    if (!m_Instance || groupNum < 1 || groupNum > SCENERY_GROUPS)
    {
        Engine::Log::Error("No scenery group {}", groupNum);
        return nullptr;
    }
    return &m_Instance->m_AssetsPath[static_cast<size_t>(groupNum - 1)];
}

// The parent only serves to build the owner; the request itself gets a null parent because a
// material has no place in the tree.
PrefabManager::MaterialInfo PrefabManager::GetInstantiatedAtmosphereMat(Engine::Node* parent)
{
    if (!m_Instance)
        return nullptr;
    return std::dynamic_pointer_cast<PrefabInfoMaterial>(
        GetInstantiatedPrefab(m_Instance->m_AtmosphereMatPath, &GetPrefabInfoMaterial, nullptr, AssetOwner(parent),
                              nullptr, LoadObjType::Material, true));
}

PrefabManager::GameObjectInfo PrefabManager::GetEnvironmentObject(const std::string& name, const AssetOwner& owner)
{
    PrefabManager* self = m_Instance.Get();
    if (!self)
        return nullptr;
    auto it = self->m_NameToInfo.find(name);
    // The first request for a name records its address under the current skin folder. Later
    // requests reuse the entry, which ChangePlanetSkin redirects with all the others, so the name
    // alone is enough as a key.
    if (it == self->m_NameToInfo.end())
        it = self->m_NameToInfo.emplace(name, AssetPathInfo(self->m_PlanetSkinPath, name)).first;
    return RequestGameObject(it->second, nullptr, owner);
}

std::shared_ptr<Engine::Material> PrefabManager::GetGrayscaleMat()
{
    // Shared by all callers and kept for the life of the program. A failed read is not remembered,
    // so a call made before the reader is set does no lasting harm and the next one tries again.
    static std::shared_ptr<Engine::Material> cached;
    if (!cached && s_Reader)
        if (auto prototype = s_Reader->ReadResource("UI/GreyscaleMat", LoadObjType::Material))
            cached = prototype->GetMaterial();
    return cached;
}

// Keeps one tinted material per scroll name. The colour counts only on the call that creates the
// entry; later calls with that name get the same material back.
std::shared_ptr<Engine::Material> PrefabManager::GetScrollMaterial(const std::string& scrollName,
                                                                   const glm::vec4& color)
{
    static std::unordered_map<std::string, std::shared_ptr<Engine::Material>> scrollMaterials;
    if (auto it = scrollMaterials.find(scrollName); it != scrollMaterials.end())
        return it->second;
    const auto source = s_Host ? s_Host->GetIconMaterial("Scroll") : nullptr;
    if (!source)
        return nullptr;
    // Works on a clone, since setting the colour on the source would tint everything else that
    // uses the host's "Scroll" material.
    auto tinted = source->Clone();
    tinted->SetColor("_ColorR", color);
    return scrollMaterials.emplace(scrollName, std::move(tinted)).first->second;
}

std::shared_ptr<AssetPrototype> PrefabManager::GetCameraController()
{
    return s_Reader ? s_Reader->ReadResource("CameraController", LoadObjType::Prefab) : nullptr;
}

std::string PrefabManager::GetPathForFile(std::string_view name)
{
    // The folder is looked up on first use and then kept, so later changes to the environment have
    // no effect.
    if (s_PersistentDataPath.empty())
        s_PersistentDataPath = Engine::DataFolders::FromEnvironment().data.string();
    return s_PersistentDataPath + "/" + std::string(name);
}

void PrefabManager::SetLayerRecursively(Engine::Node& go, int layer)
{
    go.SetLayerRecursively(layer);
}

// Removes the part of the look vector that runs along the up vector, which leaves its direction in
// the plane across it. upVector must have length 1. Look (1, 2, 3) with up (0, 1, 0) gives along =
// 2 and the result (1, 0, 3). The result is not normalized, and it is zero when both vectors are
// parallel.
glm::vec3 PrefabManager::GetLookVectorProjection(const glm::vec3& lookVector, const glm::vec3& upVector)
{
    const float along = lookVector.x * upVector.x + lookVector.y * upVector.y + lookVector.z * upVector.z;
    return lookVector - along * upVector;
}

std::string PrefabManager::GetTimeLeftLabel(VeskTime::DateTime eventTime, bool showShort)
{
    // A time already passed counts as zero rather than printing negative numbers.
    const std::int64_t span = std::max<std::int64_t>(0, (eventTime - VeskTime::GetTimeNow()).count());
    // From one day on, the day already begun is counted too: 90000 seconds give 90000 / 86400 + 1
    // = 2 days.
    if (span >= SECONDS_IN_DAY)
        return fmt::format("{} {}", span / SECONDS_IN_DAY + 1, s_Host ? s_Host->GetText("Days") : "Days");
    // The span is below 86400 here, so the cast to int cannot overflow. Without a host the short
    // form is the bare number of seconds.
    if (showShort)
        return s_Host ? s_Host->GetTimeWithLetters(static_cast<int>(span), true) : std::to_string(span);
    // 3725 seconds print as "01:02:05": 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5.
    return fmt::format("{:02}:{:02}:{:02}", span / 3600, span / 60 % 60, span % 60);
}
