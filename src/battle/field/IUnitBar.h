#pragma once

#include "battle/field/ActionFlags.h"
#include "battle/gestures/GestureType.h"
#include "player/monsters/MonsterTypes.h"

#include <glm/vec4.hpp>

class BuffBase;
class IMonsterModel;

/// The bar over a field monster's head, or one of the battle screen's two boss bars. The battle drives it through
/// this interface; the widget lives above. Every call may come while the bar is hidden.
class IUnitBar
{
public:
    virtual ~IUnitBar() = default;

    /// Hit points as a share of the full, 0..1.
    virtual void SetHPValue(float value, bool animated) = 0;
    /// Super-attack energy as a share of the full bar, 0..1.
    virtual void SetEnergyValue(float value) = 0;
    /// The attack bar, 0..1 (only the boss bars show it).
    virtual void SetAttackValue(float value) = 0;
    /// Places the bar at that height over the model.
    virtual void SetMobHeight(float height, bool force) = 0;
    /// Shows the icon of the gesture the player must draw; None hides the gesture object. Locked shows nothing.
    virtual void SetGesture(GestureType type) = 0;
    virtual void SetElementType(ElementType element) = 0;
    virtual void SetLevel(int level) = 0;
    virtual void SetQuality(GeneralQuality quality) = 0;
    /// The colour of the hit-point image, friend or enemy.
    virtual void SetHPColor(const glm::vec4& color) = 0;
    /// Queues the floating label of one outcome flag.
    virtual void ShowText(ActionFlags flag) = 0;
    virtual void ShowExpText(int experience) = 0;
    virtual void BuffWasAdded(BuffBase& buff) = 0;
    virtual void UpdateBuff(BuffBase& buff) = 0;
    virtual void BuffWasRemoved(BuffBase& buff) = 0;
    virtual void ClearAllBuffs() = 0;
    virtual void ShakeHPBar() = 0;
    virtual void Show(bool show) = 0;
    /// Hangs the bar under the model (identity rotation, unit scale), or takes it off with nullptr.
    virtual void AttachTo(IMonsterModel* model) = 0;
    /// Gives a pooled bar back; the battle forgets it afterwards.
    virtual void Return() = 0;
};
