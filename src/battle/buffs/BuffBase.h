#pragma once

#include "battle/field/ActionFlags.h"
#include "battle/skills/AttackLogic.h"
#include "foundation/assets/AssetPathInfo.h"
#include "foundation/assets/ReusableClass.h"
#include "foundation/types/BuffType.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{
class Sprite;
}
class BattleManager;
class BuffMeta;
class MonsterOnTheField;
class MyMonster;
class PrefabInfo;
class PrefabInfoWithInitializer;
enum class Characteristic : int;

/// One buff on one field monster: a pooled object that changes its holder for a while and runs down on two
/// clocks, seconds of battle time and the holder's own turns, ending on whichever runs out first. The holder's
/// buff list decides when it goes back to its pool; going back ends its effect.
class BuffBase : public ReusableClass
{
public:
    static constexpr float NO_TIME_LIMIT = std::numeric_limits<float>::max();

    // Making buffs
    /// A pooled buff of the kind's class; nothing is set on it.
    static BuffBase* GetBuffByType(BuffType type);
    /// A stun for the holder's next turn.
    static BuffBase* GetStunBuffOneTurn();
    /// A passive buff of a complete rune set, without icon.
    static BuffBase* GetBuffFromRunes(BuffType buffType);
    static int GetFlag(ActionFlags flag) { return FlagMask(flag); }

    // Texts of skill descriptions
    /// The buff's part of a skill's description, with the values it applies.
    static std::string GetDescription(const BuffMeta& meta, const MyMonster& monster);
    /// The text of an undo action's buff.
    static std::string GetReverseDescription(const BuffMeta& meta);
    /// "Increases" for a positive value, else "Decreases".
    static std::string GetLocalizedChangeText(float value);

    // Virtual operations, in the order the kinds override them
    /// A taken buff starts clean.
    void ClassWasActivated() override;
    /// Given back: the icon goes and the effect ends.
    void ClassWasDeactivated() override;
    /// False: a second buff of the same kind refreshes the first.
    virtual bool CanStack() const { return false; }
    virtual bool IsTheSame(const BuffBase& buffBase) const { return m_BuffType == buffBase.m_BuffType; }
    /// Refreshed by a newer buff of the same kind: the longer of both clocks.
    virtual void TryToUpdateDuration(const BuffBase& buff);
    /// Puts the buff on m, cast by parent.
    virtual void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm);
    /// At the start of each of the holder's turns, also one it loses.
    virtual void AttackStepStarting() {}
    /// The battle-time clock; true when the buff has ended.
    virtual bool UpdateBuff(float deltaTime);
    /// The turn clock, at the end of each of the holder's turns; true when this call ended the buff.
    virtual bool AttackStepWasMade();
    /// The effect ends. Kinds undo their own effect first, then call this.
    virtual void BuffWasRemoved();
    virtual std::string GetIconName() const;
    /// Reads duration and turns from the skill data; without data the fields stay as the caller set them.
    virtual void InitBuffParams(const BuffMeta* meta);
    // Damage-pipeline hooks; each returns ActionFlags bits.
    virtual int ApplyBuffsToOutgoingDamage(int& /*damage*/, MonsterOnTheField* /*target*/) { return 0; }
    virtual int ApplyBuffsToIncomingDamage(int& /*damage*/, MonsterOnTheField* /*parent*/,
                                           const AttackLogic* /*attackLogic*/)
    {
        return 0;
    }
    virtual int ApplyBuffsToIncomingHeal(int& /*heal*/, MonsterOnTheField* /*parent*/) { return 0; }
    virtual bool IsPositive() const { return true; }

    // Using a buff
    /// Ends the buff at the holder's next battle update (unless passive).
    void StopBuff() { m_Duration = -0.1f; }
    bool IsActive() const { return m_Duration > 0; }
    int GetStepsCount() const { return m_StepsCount; }
    BuffType GetBuffType() const { return m_BuffType; }
    MonsterOnTheField* GetHolder() const { return m_Monster; }
    MonsterOnTheField* GetCaster() const { return m_Parent; }
    /// The icon database's picture for GetIconName(), its "Default" picture for a name it lacks.
    std::shared_ptr<Engine::Sprite> GetIconImage() const;
    /// The asset manager's answer to the effect request of ApplyToMonster.
    void PrefabWasLoaded(const AssetPathInfo& assetInfo, const std::shared_ptr<PrefabInfo>& prefabInfo);

    // Help-window texts
    /// One line of the help window for a sample value (+1, -1 or 0).
    static std::string GetDefaultBuffDescription(BuffType type, int originalVal, Characteristic characteristic);
    /// Whether the help window lists the kind, and which characteristics it lists.
    static bool IsNeededToShow(BuffType type);
    static bool IsNeededToShow(Characteristic characteristic);
    /// The kinds that the help window shows as an increase line and a decrease line.
    static bool HasIncDecValues(BuffType type);

private:
    void RequestEffect(MonsterOnTheField& holder);

public:
    MonsterOnTheField* m_Parent = nullptr;
    MonsterOnTheField* m_Monster = nullptr;
    BattleManager* m_BattleManager = nullptr;
    float m_Duration = 0;
    int m_StepsCount = 0;
    bool m_Passive = false;
    const AttackLogic::ActionApplyBuff* m_Creator = nullptr;
    std::optional<AssetPathInfo> m_AssetInfo;
    /// The effect instance the buff keeps until it ends (only when m_AutoDestroyAsset is false).
    std::shared_ptr<PrefabInfoWithInitializer> m_LoadedInfo;
    bool m_AutoDestroyAsset = true;
    bool m_ShowIcon = false;
    BuffType m_BuffType = BuffType::None;
};
