#pragma once

#include "foundation/assets/PrefabManager.h"

namespace Engine
{
class RectTransform;
}

/// The asset manager the game creates: it adds pools of widgets whose templates are built-in resources
/// ("UI/Prefabs/" + the widget's name), and the 13 floating battle labels with a prototype each, so that each
/// label kind can carry its own text.
class PrefabManagerUI : public PrefabManager
{
public:
    enum class GUIPrefabs : int
    {
        MonsterButton = 0,
        MonsterButton2,
        HPBarPrefab,
        PrefabManager,
        ArrowBtn,
        ScrollInfo,
        PriceBtn,
        PriceHint,
        EvolveButton,
        DungeonButton,
        DungeonLevelBar,
        QuestBar,
        EventRewardBar,
        QuestReward,
        BlackBackground,
        TutorialExperience,
        LevelUp,
        StoreProductButton,
        MainMonsterSelection,
        MaterialMonsterSelection,
        LastDailyBonus,
        BtnBoss,
        TapHelper,
        OneBuff,
        BattleLabel,
        Absorb,
        Critical,
        Crushing,
        Glancing,
        Resist,
        IncreaseAttackBar,
        DecreaseAttackBar,
        Immune,
        Invulnerable,
        Reflect,
        Unkillable,
        Unhealable,
        Missed,
        ExpLabel,
        PurchaseButton,
        LanguageBar,
        RuneIcon,
        RuneGroup,
        DungeonBarSelection,
        WeekDayBorder,
        EventButton,
        FlyingResources,
        BtnNotif,
        BtnEventNotif,
        DungeonDifficultyBar,
        MonsterButtonAdd,
        ChatMsg,
        ReferralBar,
        Count,
    };
    /// The first label; the label of hit outcome f is FIRST_LABEL + f.
    static constexpr int FIRST_LABEL = static_cast<int>(GUIPrefabs::Absorb);
    static constexpr int LABEL_COUNT = 13;

    using GUIPrefabWasLoaded = std::function<void(GUIPrefabs, const std::shared_ptr<::PrefabInfo>&)>;

    /// A widget handle with the instance's rectangle.
    class PrefabInfoUI : public PrefabInfoWithInitializer
    {
    public:
        Engine::RectTransform* m_RectTransform = nullptr;
        static std::shared_ptr<::PrefabInfo> Make(const std::shared_ptr<AssetPrototype>& prototype);
        bool MakeWidget(const AssetPrototype& prototype);
    };
    /// A widget handle whose initializer is a T (null when it is not one).
    template <class T>
    class PrefabInfoUIWithComponent : public PrefabInfoUI
    {
    public:
        T* m_Component = nullptr;
        static std::shared_ptr<::PrefabInfo> Make(const std::shared_ptr<AssetPrototype>& prototype)
        {
            auto info = std::make_shared<PrefabInfoUIWithComponent<T>>();
            if (!info->MakeWidget(*prototype))
                return nullptr;
            info->m_Component = dynamic_cast<T*>(info->m_Initializer);
            return info;
        }
    };
    static std::shared_ptr<::PrefabInfo> GetPrefabInfoUI(const std::shared_ptr<AssetPrototype>& prototype)
    {
        return PrefabInfoUI::Make(prototype);
    }
    template <class T>
    static std::shared_ptr<::PrefabInfo> GetPrefabInfoUIWithComponent(const std::shared_ptr<AssetPrototype>& prototype)
    {
        return PrefabInfoUIWithComponent<T>::Make(prototype);
    }

    /// Hands out one widget at once (nothing is queued); the callback runs before this returns. objType is
    /// not used.
    static std::shared_ptr<::PrefabInfo> GetInstantiatedPrefab(GUIPrefabs guiPrefab,
                                                               const PrefabInfoConstructor& constructor,
                                                               const GUIPrefabWasLoaded& callback,
                                                               const AssetOwner& owner, Engine::Node* parent,
                                                               LoadObjType objType = LoadObjType::Prefab);
    static const std::string& GetStringFromEnum(GUIPrefabs pref);
    /// Builds the 13 label pools from the built-in "BattleLabel", each with its own parked prototype.
    void PrepareBattleLabels();
    /// Writes the current language's texts into the label prototypes and into every label the pools already
    /// made, handed out or free, so that no battle keeps the old language.
    static void LocalizeBattleLabels();

    static inline std::unique_ptr<PrefabsInBundle> m_UIBundle;

    const char* TypeName() const override { return "PrefabManagerUI"; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

inline constexpr std::string_view GUI_PREFABS_NAMES[] = {
    "MonsterButton",
    "MonsterButton2",
    "HPBarPrefab",
    "PrefabManager",
    "ArrowBtn",
    "ScrollInfo",
    "PriceBtn",
    "PriceHint",
    "EvolveButton",
    "DungeonButton",
    "DungeonLevelBar",
    "QuestBar",
    "EventRewardBar",
    "QuestReward",
    "BlackBackground",
    "TutorialExperience",
    "LevelUp",
    "StoreProductButton",
    "MainMonsterSelection",
    "MaterialMonsterSelection",
    "LastDailyBonus",
    "BtnBoss",
    "TapHelper",
    "OneBuff",
    "BattleLabel",
    "Absorb",
    "Critical",
    "Crushing",
    "Glancing",
    "Resist",
    "IncreaseAttackBar",
    "DecreaseAttackBar",
    "Immune",
    "Invulnerable",
    "Reflect",
    "Unkillable",
    "Unhealable",
    "Missed",
    "ExpLabel",
    "PurchaseButton",
    "LanguageBar",
    "RuneIcon",
    "RuneGroup",
    "DungeonBarSelection",
    "WeekDayBorder",
    "EventButton",
    "FlyingResources",
    "BtnNotif",
    "BtnEventNotif",
    "DungeonDifficultyBar",
    "MonsterButtonAdd",
    "ChatMsg",
    "ReferralBar",
    "Count",
};
constexpr std::span<const std::string_view> EnumNames(PrefabManagerUI::GUIPrefabs)
{
    return GUI_PREFABS_NAMES;
}
