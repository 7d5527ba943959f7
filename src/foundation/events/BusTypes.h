#pragma once

// The types that pass through the event bus, declared here so that the bus sees none of their definitions.
// A type that its owner nests in a class is declared at namespace scope and aliased in that class:
//   QuestBase, TaskBase         -> QuestsManager::QuestBase, QuestsManager::TaskBase
//   DungeonLevel, LevelDrop     -> DungeonsManager::DungeonLevel, DungeonsManager::DungeonLevel::LevelDrop
//   ShopBundle, ShopProduct     -> ShopParameters::Bundle, ShopParameters::Product
//   Summon                      -> BasicParams::SummonClass::Summon
//   ResourceType                -> PlayerInfo::ResourceType
//   Game::Network::ListType     -> Game::Network::Loader::ListType
//   Game::Network::VersionState -> Game::Network::Loader::Versions::VersionState
// The enumerations are declared opaque with an int base, so their definitions must read `enum class X : int`.

#include "foundation/types/GameMode.h"
#include "foundation/types/SystemLanguage.h"

#include <any>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{
class Component;
}

class PlayerInfo;
class MyMonster;
class MonsterOnTheField;
class QuestBase;
class TaskBase;
class DungeonLevel;
class LevelDrop;
class ShopBundle;
class ShopProduct;
class Summon;
enum class ResourceType : int;

namespace Game::Main
{
class Rune;
}

namespace Game::Events
{
class PlayerEvent;
class ScoresEvent;
class PointsDependedQuestEvent;
class OnLoginResourcesEvent;
class OnLoginItemsEvent;
} // namespace Game::Events

namespace Game::Network
{
enum class ListType : int;
enum class VersionState : int;
class RegistrationServiceResponse;
class AuthServiceResponse;
} // namespace Game::Network

namespace Game::Network::Orvandel
{
class SyncAccDeltaServiceResponse;
class CheckAccServiceResponse;
class BindNetworkServiceResponse;
class UnbindNetworkServiceResponse;
class ResolveServiceResponse;
class LoadAccServiceResponse;
class ReloadAccServiceResponse;
class RedeemCodeServiceResponse;
class ReferralsInfoServiceResponse;
class RedeemReferralRewardServiceResponse;
} // namespace Game::Network::Orvandel

namespace Game::Network::Vesknet
{
class VesknetRegistrationServiceResponse;
class VesknetAuthServiceResponse;
class GetChatPasswordServiceResponse;
} // namespace Game::Network::Vesknet

namespace Game::Network::Chat
{
class ChatRoom;
class ChatMessage;
} // namespace Game::Network::Chat

namespace Game::Main
{

// Arguments by role. Pooled and catalogue objects pass as plain pointers (they outlive the raise and may be
// empty); runes, timed-event copies, replies and chat objects as shared pointers; lists by reference.
using RunePtr = std::shared_ptr<Game::Main::Rune>;
using MonsterList = std::vector<MyMonster*>;
using ProductList = std::vector<std::shared_ptr<ShopProduct>>;
template <class T>
using Shared = std::shared_ptr<T>;

} // namespace Game::Main
