#pragma once

#include "foundation/assets/AssetPathInfo.h"
#include "foundation/assets/IAssetManagerHost.h"
#include "foundation/assets/InstantiatedPrefabs.h"
#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/PrefabInfoInitializer.h"
#include "foundation/assets/ReusableClass.h"
#include "foundation/assets/TransformBase.h"
#include "foundation/time/VeskTime.h"
#include "foundation/types/CurrentBundleVersion.h"

#include <array>
#include <deque>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <span>
#include <string_view>

namespace Engine
{
class Bundle;
class Material;
} // namespace Engine

/// Whether a request wants a scene-object template or a material.
enum class LoadObjType : int
{
    Prefab = 0,
    Material = 1,
};

/// Called with the address and the handle once a requested instance exists.
using PrefabWasLoaded = std::function<void(const AssetPathInfo&, const std::shared_ptr<PrefabInfo>&)>;

/// The one manager of the game's assets, on a node that outlives scene loads. Assets are addressed by bundle
/// group and name; each group is one bundle file, loaded at most once, strictly one at a time, from a queue that
/// serves at most one request a frame. A group that fails is tried three times a second apart, then the player
/// is asked to retry, and the queue waits. Every instance comes from a per-asset pool and goes back through its
/// handle.
class PrefabManager : public TransformBase
{
public:
    using AssetPathInfo = ::AssetPathInfo;
    using LoadObjType = ::LoadObjType;
    using ReturnBehaviour = ::ReturnBehaviour;
    using PrefabInfo = ::PrefabInfo;
    using PrefabInfoMaterial = ::PrefabInfoMaterial;
    using PrefabInfoGameObject = ::PrefabInfoGameObject;
    using PrefabInfoWithInitializer = ::PrefabInfoWithInitializer;
    using PrefabInfoConstructor = ::PrefabInfoConstructor;
    using PrefabWasLoaded = ::PrefabWasLoaded;
    using PrefabsInBundle = ::PrefabsInBundle;
    using InstantiatedClasses = ::InstantiatedClasses;

    /// One queued request; its folder is the group to load.
    struct DelayedLoading : std::enable_shared_from_this<DelayedLoading>
    {
        AssetPathInfo m_AssetInfo;
        PrefabInfoConstructor m_Constructor;
        PrefabWasLoaded m_Callback;
        AssetOwner m_Owner;
        Engine::Handle<Engine::Node> m_Parent;
        LoadObjType m_ObjType = LoadObjType::Prefab;
        int m_AttemptsToDownload = 0;
        bool m_PreloadAllAssets = false;
        /// Starts a new series of three tries (ignored while one runs).
        void DownloadAssetBundle();
        /// Serves the request once its group is loaded.
        void GroupWasLoaded(const std::shared_ptr<Engine::Bundle>& bundle);
        const std::string& GetBundleName() const { return m_AssetInfo.m_Folder; }
        bool m_Running = false;
    };

    // Bundle groups.
    static constexpr std::string_view EffectsFolder = "Effects";
    static constexpr std::string_view VisualFolder = "Visual";
    static constexpr std::string_view ClientFolder = "ClientOnlyGroup";
    static constexpr std::string_view StoryFolder = "Story";
    static constexpr std::string_view WorldCommon = "World/Common";

    static inline Engine::Handle<PrefabManager> m_Instance;

    /// The host of upward calls and the reader of assets; both may be replaced at any time.
    static void SetHost(IAssetManagerHost* host) { s_Host = host; }
    static IAssetManagerHost* Host() { return s_Host; }
    static void SetReader(std::shared_ptr<IAssetReader> reader) { s_Reader = std::move(reader); }
    static IAssetReader* Reader() { return s_Reader.get(); }

    // The loading side.
    /// With a manager, calls callback at once; otherwise keeps it as the buffer-ready callback and creates the
    /// manager, whose first frame fires it.
    static void PreparePrefabBuffer(std::function<void()> callback);
    /// Queues the five base groups ("Effects" with all its assets), prepares the planet addresses and calls
    /// callback once they are in.
    void InitPrefabManager(std::function<void()> callback);
    /// Marks the buffer not ready and queues the group's load.
    void PreloadGroup(const AssetPathInfo& assetInfo, bool preload);
    static void WaitForBufferToLoad(std::function<void()> callback);
    static bool IsLoadingAnything();
    static bool IsQuitting();
    static Engine::Node* InactiveBuffer();
    static Engine::Node* ActiveBuffer();
    static std::vector<std::shared_ptr<AssetPrototype>> GetAllEffects();
    bool IsGroupLoaded(std::string_view folder) const { return m_AllPrefabs.contains(folder); }
    size_t QueuedRequests() const { return m_DelayedLoading.size(); }

    // The request side.
    /// One instance of an asset. When its group is not loaded, a request with a callback is queued and served
    /// later through the callback; one without a callback is refused with a warning. useBuffer false makes an
    /// unpooled copy that is never given back.
    static std::shared_ptr<PrefabInfo> GetInstantiatedPrefab(const AssetPathInfo& assetInfo,
                                                             const PrefabInfoConstructor& constructor,
                                                             const PrefabWasLoaded& callback, const AssetOwner& owner,
                                                             Engine::Node* parent, LoadObjType objType, bool useBuffer);
    /// A pooled request that also gives the instance the address's scale, height and lifetime, also when it has
    /// to wait for its group.
    static std::shared_ptr<PrefabInfo> GetInstantiatedPrefabFromAssetInfo(const AssetPathInfo& assetInfo,
                                                                          const PrefabInfoConstructor& constructor,
                                                                          const PrefabWasLoaded& callback,
                                                                          const AssetOwner& owner, Engine::Node* parent,
                                                                          LoadObjType objType = LoadObjType::Prefab);
    static void MakeTransformIdentity(Engine::Transform& transform) { ::MakeTransformIdentity(transform); }
    static void MakePosAndRotIdentity(Engine::Transform& transform) { ::MakePosAndRotIdentity(transform); }

    // Pooled plain objects.
    template <class T>
    static T* GetReusableClass()
    {
        return ::GetReusableClass<T>();
    }

    // The catalogue.
    enum class CharacterName : int
    {
        Vize = 0,
        Scira = 1,
        Baron = 2,
        Collector = 3,
        Captain = 4,
    };
    static inline AssetPathInfo m_GeneratedNumberAssetInfo{"Visual", "GeneratedNumber"};
    static inline AssetPathInfo m_NewGestureAssetInfo{"Visual", "NewGesture"};
    static inline AssetPathInfo m_LabelVictory_Back{"ClientOnlyGroup", "Victory"};
    static inline AssetPathInfo m_LabelDefeat_Back{"ClientOnlyGroup", "Defeat"};
    static inline AssetPathInfo m_LabelVictory_Text{"ClientOnlyGroup", "Victory_EN"};
    static inline AssetPathInfo m_LabelDefeat_Text{"ClientOnlyGroup", "Defeat_EN"};
    static inline AssetPathInfo m_LabelVictory_Default{"ClientOnlyGroup", "Victory_EN"};
    static inline AssetPathInfo m_LabelDefeat_Default{"ClientOnlyGroup", "Defeat_EN"};
    static inline AssetPathInfo m_DeathEffect{"Effects", "Death_Effect"};
    static inline AssetPathInfo m_ResurrectionEffect{"Effects", "ResurrectionAnimation"};
    static inline AssetPathInfo m_DefaultStun{"Effects", "StunEffect"};
    static inline AssetPathInfo m_DefaultBuffSpeed{"Effects", "Buff_Speed"};
    static inline AssetPathInfo m_DefaultBuffHP{"Effects", "Buff_HP"};
    static inline AssetPathInfo m_DefaultBuffPower{"Effects", "Buff_Power"};
    static inline AssetPathInfo m_DefaultBuffShield{"Effects", "Buff_Shield"};
    static inline AssetPathInfo m_ShadowAssetInfo{"Effects", "Shadow"};
    static inline AssetPathInfo m_TeleportEffect{"Effects", "Teleport_Effect"};
    static inline AssetPathInfo m_BounceScroll{"Effects", "BounceScroll"};
    static inline AssetPathInfo m_SoundManager{"ClientOnlyGroup", "SoundManager"};
    static inline AssetPathInfo m_SummonEffectStart{"Effects", "Effect_Summon_Start"};
    static inline AssetPathInfo m_SummonEffectEnd{"Effects", "Effect_Summon_End"};
    static inline AssetPathInfo m_PowerUpEffectStart{"Effects", "Effect_PowerUp_Start"};
    static inline AssetPathInfo m_PowerUpEffectEnd{"Effects", "Effect_PowerUp_End"};
    static inline AssetPathInfo m_RevealEffectStart{"Effects", "Effect_Reveal_Start"};
    static inline AssetPathInfo m_RevealEffectEnd{"Effects", "Effect_Reveal_End"};
    static inline AssetPathInfo m_EvolveEffectEnd{"Effects", "Effect_Evolve_Start"};
    static inline AssetPathInfo m_AchieveEffect{"Effects", "AchieveEffect"};
    static inline AssetPathInfo m_AchieveSound{"Effects", "AchieveSound"};
    static inline AssetPathInfo m_TutorialRingAssetInfo{"Effects", "TutorialRing"};
    static inline AssetPathInfo m_HeroAppear{"Effects", "HeroAppear"};
    static inline AssetPathInfo m_ChestAssetInfo{"ClientOnlyGroup", "DropChest"};
    static inline AssetPathInfo m_PlanetPrefab{"World/Common", "Planet"};
    static inline AssetPathInfo m_PlanetMaterial{"World/Common", ""};
    static inline AssetPathInfo m_Story_Char{"Story", "Vize"};

    using InitializerInfo = std::shared_ptr<PrefabInfoWithInitializer>;
    using GameObjectInfo = std::shared_ptr<PrefabInfoGameObject>;
    using MaterialInfo = std::shared_ptr<PrefabInfoMaterial>;
    using AnimatorInfo = std::shared_ptr<PrefabInfoAnimator>;

    static InitializerInfo GetGeneratedNumberInfo();
    static InitializerInfo GetGesture();
    static InitializerInfo GetLabelVictory_Back(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetLabelDefeat_Back(Engine::Node* parent, const AssetOwner& owner);
    /// The language's banner text, falling back to the English one.
    static InitializerInfo GetLabelVictory_Text(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetLabelDefeat_Text(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetDeathEffect(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetResurrectionEffect(Engine::Node* parent, const AssetOwner& owner);
    /// An unpooled copy owned by and placed under parent.
    static GameObjectInfo GetShadow(Engine::Node* parent);
    static InitializerInfo GetTeleportEffect(Engine::Node* parent);
    static GameObjectInfo GetBounceScroll(Engine::Node* parent, const AssetOwner& owner);
    static GameObjectInfo GetSoundManager();
    static InitializerInfo GetEffectSummon_Start(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetEffectSummon_End(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetEffectPowerUp_Start(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetEffectPowerUp_End(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetEffectReveal_Start(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetEffectReveal_End(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetEffectEvolve_Start(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetAchieveEffect(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetAchieveSound(const AssetOwner& owner);
    static GameObjectInfo GetTutorialRingEffect(Engine::Node* parent, const AssetOwner& owner);
    static InitializerInfo GetHeroAppearAnimation(Engine::Node* parent, const AssetOwner& owner);
    static GameObjectInfo GetChest(Engine::Node* parent, const AssetOwner& owner);
    /// The planet with its hex-sphere component T.
    template <class T>
    static std::shared_ptr<PrefabInfoWithComponent<T>> GetPlanet(Engine::Node* parent, const AssetOwner& owner)
    {
        return std::dynamic_pointer_cast<PrefabInfoWithComponent<T>>(GetInstantiatedPrefab(
            m_PlanetPrefab, &GetPrefabWithComponent<T>, nullptr, owner, parent, LoadObjType::Prefab, true));
    }
    static MaterialInfo GetPlanetMaterial(const AssetOwner& owner);
    /// Writes the character's name into the shared story address, then requests it with its model's animator.
    static AnimatorInfo GetStoryCharacter(CharacterName character, const AssetOwner& owner);
    /// Points the banner texts at the language's assets ("Victory_" + lang, "Defeat_" + lang).
    static void Localize(std::string_view lang);

    // The planet's skin-dependent scenery.
    static constexpr int SCENERY_GROUPS = 20;
    std::string m_PlanetSkin;
    std::string m_PlanetSkinPath;
    std::array<AssetPathInfo, SCENERY_GROUPS> m_AssetsPath;
    AssetPathInfo m_AtmosphereMatPath;
    std::array<glm::vec4, 4> m_FogColors{};
    void InitializePlanetAssets();
    /// Applies the skin of a planet level counted from 1; a level below 1 is logged and ignored.
    void ChangePlanetSkin(int level);
    /// Scenery group groupNum (1..20) with its level-of-detail component T, owned by and placed under parent.
    template <class T>
    static std::shared_ptr<PrefabInfoWithComponent<T>> GetInstantiatedEnvGroup(int groupNum, Engine::Node* parent)
    {
        const AssetPathInfo* address = EnvGroupAddress(groupNum);
        if (!address)
            return nullptr;
        return std::dynamic_pointer_cast<PrefabInfoWithComponent<T>>(GetInstantiatedPrefab(
            *address, &GetPrefabWithComponent<T>, nullptr, AssetOwner(parent), parent, LoadObjType::Prefab, true));
    }
    static MaterialInfo GetInstantiatedAtmosphereMat(Engine::Node* parent);
    /// A scenery part by name from the current skin's folder; the address follows the skin.
    static GameObjectInfo GetEnvironmentObject(const std::string& name, const AssetOwner& owner);
    /// The cached greyscale material of the built-in "UI/GreyscaleMat".
    static std::shared_ptr<Engine::Material> GetGrayscaleMat();
    /// The cached material of one scroll: at the first request a copy of the icon database's "Scroll" material
    /// with its "_ColorR" colour set to color. Null while the host has no such material.
    static std::shared_ptr<Engine::Material> GetScrollMaterial(const std::string& scrollName, const glm::vec4& color);
    /// The built-in "CameraController", read at every call.
    static std::shared_ptr<AssetPrototype> GetCameraController();
    /// The persistent data folder + "/" + name.
    static std::string GetPathForFile(std::string_view name);
    /// The persistent data folder (the game's data folder by default).
    static void SetPersistentDataPath(std::string path) { s_PersistentDataPath = std::move(path); }
    static std::string GetRawResourcesPath() { return "Assets/RawResources/"; }
    static void SetLayerRecursively(Engine::Node& go, int layer);
    static glm::vec3 GetLookVectorProjection(const glm::vec3& lookVector, const glm::vec3& upVector);
    /// The remaining time of an event; a time already passed counts as zero.
    static std::string GetTimeLeftLabel(VeskTime::DateTime eventTime, bool showShort);

    // Shared constants.
    static constexpr float DefaultSpellsHeight = 1.5f;
    static constexpr std::string_view TintColor = "_TintColor";
    static constexpr std::string_view ScaleColor = "_ScaleColor";
    static constexpr std::string_view Color_R = "_ColorR";
    static constexpr glm::vec4 m_StarColorYellow{1.0f, 232.0f / 255.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 m_StarColorPurple{194.0f / 255.0f, 4.0f / 255.0f, 248.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 m_WhiteColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The health bars of the player's and the enemy's monsters.
    static constexpr glm::vec4 m_FriendColor{0.36f, 0.84f, 0.42f, 1.0f};
    static constexpr glm::vec4 m_EnemyColor{0.91f, 0.27f, 0.25f, 1.0f};
    static constexpr std::string_view String_Under = "_";
    static constexpr std::string_view String_Dash = " ";
    static constexpr std::string_view String_Slash = "/";
    static constexpr std::string_view String_Dot = ".";
    static constexpr std::string_view String_DotDash = ". ";
    static constexpr std::string_view String_Inc = "_Inc";
    static constexpr std::string_view String_Dec = "_Dec";
    static constexpr glm::vec3 Vector3Zero{0.0f};
    static constexpr glm::vec3 Vector3One{1.0f};
    static constexpr glm::vec2 Vector2Zero{0.0f};
    static constexpr glm::vec2 Vector2One{1.0f};
    static constexpr int Layer_Default = 0;
    static constexpr int Layer_UI = 5;
    static constexpr int Layer_Page_2 = 9;
    static constexpr int Layer_Page_3 = 8;
    static constexpr int Layer_Page_4 = 10;
    /// The shared waits of the game's routines, in scaled seconds.
    static constexpr float WAIT_SHORT = 0.1f;
    static constexpr float WAIT_HALF = 0.5f;
    static constexpr float WAIT_ONE = 1.0f;

    const char* TypeName() const override { return "PrefabManager"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend struct DelayedLoading;
    static Engine::Routine LoadGroup(std::shared_ptr<DelayedLoading> request);
    void ServeNext();
    static void ApplyAddressSettings(const AssetPathInfo& assetInfo, const std::shared_ptr<PrefabInfo>& info);
    static const AssetPathInfo* EnvGroupAddress(int groupNum);
    static InitializerInfo RequestWithInitializer(const AssetPathInfo& info, Engine::Node* parent,
                                                  const AssetOwner& owner);
    static GameObjectInfo RequestGameObject(const AssetPathInfo& info, Engine::Node* parent, const AssetOwner& owner);

    std::map<std::string, std::unique_ptr<PrefabsInBundle>, std::less<>> m_AllPrefabs;
    std::deque<std::shared_ptr<DelayedLoading>> m_DelayedLoading;
    std::map<std::string, std::map<std::string, std::shared_ptr<AssetPrototype>, std::less<>>, std::less<>>
        m_PreloadedObjects;
    bool m_LoadingPrefab = false;
    Engine::Handle<Engine::Node> m_PrefabBufferTransform;
    Engine::Handle<Engine::Node> m_ActiveObjectsTransform;
    std::map<std::string, AssetPathInfo, std::less<>> m_NameToInfo;

    static inline IAssetManagerHost* s_Host = nullptr;
    static inline std::shared_ptr<IAssetReader> s_Reader;
    static inline bool s_PrefabBufferInitialized = false;
    static inline std::vector<std::function<void()>> s_BufferReadyCallback;
    static inline bool s_Quiting = false;
    static inline std::string s_PersistentDataPath;
};

inline constexpr std::string_view CHARACTER_NAME_NAMES[] = {"Vize", "Scira", "Baron", "Collector", "Captain"};
constexpr std::span<const std::string_view> EnumNames(PrefabManager::CharacterName)
{
    return CHARACTER_NAME_NAMES;
}
