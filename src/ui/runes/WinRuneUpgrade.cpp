#include "ui/runes/WinRuneUpgrade.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/VeskErrors.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/Price.h"
#include "player/runes/Rune.h"
#include "player/runes/RunesInfo.h"
#include "ui/adventure/GUIResources.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/IGuiHost.h"
#include "ui/framework/TextButton.h"
#include "ui/runes/GUIRuneInfoBasic.h"
#include "ui/runes/WinChancesTable.h"
#include "ui/tutorial/GUIInvisibleLocker.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinRuneUpgrade);

namespace
{
using Game::LocalizeHelper;

const Price* NextLevelPrice(const Game::Main::Rune& rune)
{
    const LevelUpInfo* entry = RunesInfo::Installed().GetLevelUpsInfo().GetLevelUpInfo(rune.Level());
    return entry ? entry->FindPrice(rune.Grade()) : nullptr;
}

bool AtTopLevel(const Game::Main::Rune& rune)
{
    return rune.Level() >= RunesInfo::Installed().GetLevelUpsInfo().GetMaxLevel();
}

void Put(const Engine::Handle<Engine::Text>& text, const char* key)
{
    if (text)
        text->SetText(LocalizeHelper::LocalizeString(key));
}
} // namespace

void WinRuneUpgrade::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_RuneInfo", m_RuneInfo);
    v.Ref("m_Header", m_Header);
    v.Ref("m_UpgradeText", m_UpgradeText);
    v.Ref("m_MaxLevelText", m_MaxLevelText);
    v.Ref("m_FailedAnimText", m_FailedAnimText);
    v.Ref("m_SuccessAnimText", m_SuccessAnimText);
    v.Ref("m_UpgradeObject", m_UpgradeObject);
    v.Ref("m_UpgradePrice", m_UpgradePrice);
    v.Ref("m_MyResources", m_MyResources);
    v.Ref("m_PowerUpBtn", m_PowerUpBtn);
    v.Ref("m_PowerUpBtn10x", m_PowerUpBtn10x);
    v.Ref("m_PowerUpBtn10xCancel", m_PowerUpBtn10xCancel);
    v.Ref("m_ChancesBtn", m_ChancesBtn);
    v.Ref("m_FailedAnim", m_FailedAnim);
    v.Ref("m_SuccessAnim", m_SuccessAnim);
}

void WinRuneUpgrade::InInitWindow()
{
    if (m_PowerUpBtn)
        m_PowerUpBtn->m_OnBtnClickClbck.Add(this, &WinRuneUpgrade::PowerUpClicked);
    if (m_PowerUpBtn10x)
        m_PowerUpBtn10x->m_OnBtnClickClbck.Add(this, &WinRuneUpgrade::PowerUpClicked10x);
    if (m_ChancesBtn)
        m_ChancesBtn->m_OnBtnClickClbck.Add(this, &WinRuneUpgrade::ButtonChances);
    if (m_FailedAnim)
        m_FailedAnim->SetActive(false);
    if (m_SuccessAnim)
        m_SuccessAnim->SetActive(false);
}

void WinRuneUpgrade::Localize()
{
    Put(m_Header, "RuneUpgrade");
    Put(m_UpgradeText, "Price");
    Put(m_MaxLevelText, "MaxRuneLevel");
    Put(m_FailedAnimText, "UpgradeFailed");
    Put(m_SuccessAnimText, "UpgradeSuccess");
    if (m_PowerUpBtn)
        m_PowerUpBtn->SetLocalizedText("PowerUp");
    if (m_PowerUpBtn10x)
        m_PowerUpBtn10x->SetText(Game::FormatText("{0} x10", {LocalizeHelper::LocalizeString("PowerUp")}));
    if (m_ChancesBtn)
        m_ChancesBtn->SetLocalizedText("Chance");
}

void WinRuneUpgrade::InShow()
{
    if (Game::Main::EventManager* bus = GetEventManager(); bus && !m_Subscribed)
    {
        m_Subscribed = true;
        bus->AddResourcesChangedListener(this, &WinRuneUpgrade::ResourcesChanged);
    }
    if (const PlayerInfo* player = GetPlayerInfo(); player && m_MyResources)
        m_MyResources->SetResources(player->GetResources(ResourceType::Magic));
}

void WinRuneUpgrade::InHide()
{
    if (Game::Main::EventManager* bus = GetEventManager(); bus && m_Subscribed)
    {
        m_Subscribed = false;
        bus->RemoveResourcesChangedListener(this, &WinRuneUpgrade::ResourcesChanged);
    }
    // A hidden window spends nothing: the run and its loading end with it.
    EndRun();
}

void WinRuneUpgrade::InUpdateObject(float /*deltaTime*/)
{
    // The locker keeps keys from the windows during a run; Escape still cancels it.
    if (!m_Running || !Engine::Input::GetKeyDown(Engine::Key::Escape))
        return;
    GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance();
    if (locker && locker->IsLocked())
        ExitClick(nullptr);
}

void WinRuneUpgrade::ResourcesChanged(ResourceType type, PlayerInfo* pInfo, int /*deltaValue*/)
{
    if (type == ResourceType::Magic && pInfo && m_MyResources)
        m_MyResources->SetResources(pInfo->GetResources(ResourceType::Magic));
}

void WinRuneUpgrade::PrepareWindowToOpen(RunePtr rune, MyMonster* monster)
{
    m_MonsterRune = monster;
    m_Rune = std::move(rune);
    if (m_RuneInfo)
        m_RuneInfo->ShowRuneInfo(m_Rune, nullptr, true);
    PutLevelAndPriceInfo();
}

void WinRuneUpgrade::PutLevelAndPriceInfo()
{
    if (!m_Rune)
        return;
    const bool top = AtTopLevel(*m_Rune);
    if (m_MaxLevelText)
        m_MaxLevelText->GetNode().SetActive(top);
    if (m_UpgradeObject)
        m_UpgradeObject->SetActive(!top);
    if (top || !m_UpgradePrice)
        return;
    const Price* price = NextLevelPrice(*m_Rune);
    if (price && !price->Empty())
        m_UpgradePrice->SetResources(price->Resources().front(), nullptr, false);
}

bool WinRuneUpgrade::IsResourcesEnough() const
{
    const PlayerInfo* player = GetPlayerInfo();
    if (!m_Rune || !player || AtTopLevel(*m_Rune))
        return false;
    const Price* price = NextLevelPrice(*m_Rune);
    return price && player->IsResourcesEnough(*price, 1) == VeskErrors::NoError;
}

void WinRuneUpgrade::UpdateInfo()
{
    if (m_RuneInfo)
        m_RuneInfo->UpdateInfoWhichMightChangeAfterUpgrade(true);
    PutLevelAndPriceInfo();
}

void WinRuneUpgrade::ButtonChances(GUIButtonBase* /*btn*/)
{
    GUIMan* manager = m_MyManager();
    if (auto* table =
            manager ? dynamic_cast<WinChancesTable*>(manager->GetWindowByType(WinType::ChancesTable)) : nullptr)
        table->ShowRuneChances();
}

void WinRuneUpgrade::PowerUpClicked(GUIButtonBase* /*btn*/)
{
    if (m_Running)
        return;
    m_TriesCountLeft = 1;
    StartPowerUp();
}

void WinRuneUpgrade::PowerUpClicked10x(GUIButtonBase* /*btn*/)
{
    if (m_Running)
        return;
    m_TriesCountLeft = RUN_TRIES;
    StartPowerUp();
}

void WinRuneUpgrade::StartPowerUp()
{
    PlayerInfo* player = GetPlayerInfo();
    if (!player || !m_Rune)
        return;
    const VeskErrors result = player->UpgradeRune(m_MonsterRune, m_Rune);
    if (result != VeskErrors::NoError && result != VeskErrors::ChanceCheckFailed)
    {
        m_Running = false;
        if (GUIMan* manager = m_MyManager())
            manager->ShowError(result);
        return;
    }
    m_Running = true;
    m_Sequence = StartRoutine(UpgradeSequence(Engine::Handle<WinRuneUpgrade>(this), result));
}

void WinRuneUpgrade::EndRun()
{
    if (!m_Running)
        return;
    m_Running = false;
    StopRoutine(m_Sequence);
    if (GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance())
        locker->StopLoading();
}

Engine::Routine WinRuneUpgrade::UpgradeSequence(Engine::Handle<WinRuneUpgrade> self, VeskErrors result)
{
    if (GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance())
        locker->InitLoading(LOADING_SECONDS);
    co_await Engine::WaitSeconds(TRY_SECONDS);
    if (!self)
        co_return;
    --self->m_TriesCountLeft;
    GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance();
    if (result != VeskErrors::ChanceCheckFailed)
    {
        self->m_Running = false;
        if (locker)
            locker->StopLoading();
        ++self->m_SuccessAnimations;
        RoutineHost::Start(PlayAnimation(self->m_SuccessAnim, true));
        self->UpdateInfo();
        co_return;
    }
    ++self->m_FailedAnimations;
    RoutineHost::Start(PlayAnimation(self->m_FailedAnim, false));
    if (self->m_TriesCountLeft < 1)
    {
        self->m_Running = false;
        if (locker)
            locker->StopLoading();
        co_return;
    }
    // The locker keeps blocking between tries; only its spinner goes.
    if (locker)
        locker->RemoveLoadingOnly();
    co_await Engine::WaitSeconds(TRY_SECONDS);
    if (self)
        self->StartPowerUp();
}

Engine::Routine WinRuneUpgrade::PlayAnimation(Engine::Handle<Engine::Node> object, bool success)
{
    if (IGuiHost* host = IGuiHost::Current())
    {
        if (success)
            host->PlayRuneUpgradeSuccess();
        else
            host->PlayRuneUpgradeFailed();
    }
    if (!object)
        co_return;
    object->SetActive(true);
    co_await Engine::WaitSeconds(ANIMATION_SECONDS);
    if (object)
        object->SetActive(false);
}

} // namespace RUI
