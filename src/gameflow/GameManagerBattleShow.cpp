// What the hub shows and plays around a battle that the battle itself does not: the pooled effects at a slot (a
// monster appears, dies, comes back or levels up) and the battle's sounds.
#include "battle/field/ActionFlags.h"
#include "battle/field/MonsterOnTheField.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "gameflow/GameManager.h"
#include "player/monsters/MyMonster.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/sound/SoundManager.h"

namespace Game
{

void GameManager::PlayHeroAppearEffect(Engine::Node* parent)
{
    // The team is first placed while the effects are still loading: there is nothing to play yet.
    const PrefabManager* prefabs = PrefabManager::m_Instance.Get();
    if (parent && prefabs && prefabs->IsGroupLoaded(PrefabManager::EffectsFolder))
        PrefabManager::GetHeroAppearAnimation(parent, this);
}

void GameManager::PlayDeathEffect(Engine::Node* parent)
{
    if (parent)
        PrefabManager::GetDeathEffect(parent, this);
}

void GameManager::PlayResurrectionEffect(Engine::Node* parent)
{
    if (parent)
        PrefabManager::GetResurrectionEffect(parent, this);
}

void GameManager::PlayAchieveEffect(Engine::Node* parent)
{
    if (parent)
        PrefabManager::GetAchieveEffect(parent, this);
}

void GameManager::PlayAchieveSound()
{
    SoundManager::PlayLevelUp();
}

void GameManager::SubscribeForBattleSounds()
{
    auto& bus = *m_EventManager;
    // Fast mode fights many battles a frame without being watched; a screen that took the camera hides the fight.
    const auto heard = [this] { return !m_FastMode && CameraTracker::IsWatchingForTheGame(); };
    bus.AddMonsterDamagedMonsterListener(this,
                                         [heard](MonsterOnTheField*, MonsterOnTheField*, int damage, int flag)
                                         {
                                             const int heavy =
                                                 FlagMask(ActionFlags::Critical) | FlagMask(ActionFlags::Crushing);
                                             if (damage > 0 && heard())
                                                 SoundManager::PlayHit((flag & heavy) != 0);
                                         });
    bus.AddMonsterSuperAttackWasCastedListener(this,
                                               [heard](MonsterOnTheField* caster)
                                               {
                                                   const MyMonster* monster = caster ? caster->GetMyMonster() : nullptr;
                                                   if (monster && heard())
                                                       SoundManager::PlayCast(monster->GetElementType());
                                               });
}

} // namespace Game
