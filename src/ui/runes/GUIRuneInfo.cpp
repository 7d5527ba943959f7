/*
 * Runs the actions of the rune panel: equipping, powering up, selling and taking off. Most actions
 * go through a question first, and the confirmed step then looks up the monster or player again
 * and makes the change. A successful change ends in ExitClicked, which hides the panel, runs the
 * close callback and tells the rune window. When equipping or taking off fails, the error is shown
 * and the panel stays open. ShowSell sets whether the rune counts as stored or worn, which also
 * steers powering up.
 */
#include "ui/runes/GUIRuneInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/VeskErrors.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/Price.h"
#include "player/monsters/MyMonster.h"
#include "player/runes/Rune.h"
#include "player/runes/RunesInfo.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"
#include "ui/runes/IRuneHeroBar.h"
#include "ui/runes/WinRuneUpgrade.h"
#include "ui/runes/WinRunes.h"

#include <utility>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIRuneInfo);

namespace
{
using Game::LocalizeHelper;

// A template because the buttons have different classes that share only the click callback member
// by name. An unset handle is skipped, so a layout may leave buttons out.
template <class T>
void Wire(const Engine::Handle<T>& button, GUIRuneInfo* panel, void (GUIRuneInfo::*handler)(GUIButtonBase*))
{
    if (button)
        button->m_OnBtnClickClbck.Add(panel, handler);
}

template <class T>
void Show(const Engine::Handle<T>& handle, bool show)
{
    if (handle)
        handle->GetNode().SetActive(show);
}
} // namespace

void GUIRuneInfo::VisitFields(Engine::FieldVisitor& v)
{
    GUIRuneInfoBasic::VisitFields(v);
    v.Ref("m_ExitBtn", m_ExitBtn);
    v.Ref("m_Quality", m_Quality);
    v.Ref("m_BtnEngrave", m_BtnEngrave);
    v.Ref("m_BtnPowerUp", m_BtnPowerUp);
    v.Ref("m_BtnSell", m_BtnSell);
    v.Ref("m_TakeOff", m_TakeOff);
    v.Ref("m_Info", m_Info);
    v.Ref("m_Drop", m_Drop);
    v.Ref("m_BtnDropTake", m_BtnDropTake);
    v.Ref("m_BtnDropSell", m_BtnDropSell);
}

void GUIRuneInfo::Awake()
{
    m_RectTransform = Engine::Handle<Engine::RectTransform>(GetNode().GetComponent<Engine::RectTransform>());
    Wire(m_ExitBtn, this, &GUIRuneInfo::ExitClicked);
    Wire(m_BtnEngrave, this, &GUIRuneInfo::EngraveClicked);
    Wire(m_BtnPowerUp, this, &GUIRuneInfo::PowerUpClicked);
    Wire(m_BtnSell, this, &GUIRuneInfo::SellClicked);
    Wire(m_TakeOff, this, &GUIRuneInfo::TakeOffClicked);
    // Taking a drop only closes the panel; no rune is moved here.
    Wire(m_BtnDropTake, this, &GUIRuneInfo::ExitClicked);
    Wire(m_BtnDropSell, this, &GUIRuneInfo::SellDropClicked);
}

void GUIRuneInfo::Init(WinRunes* parent)
{
    m_Parent = Engine::Handle<WinRunes>(parent);
    // The panel starts hidden. No close callback is set yet at this point, so none runs unless the
    // panel was shown before.
    Hide();
}

void GUIRuneInfo::ShowRuneInfo(RunePtr rune, Callback callback, bool upgrade)
{
    // The rune is moved into the base, so the code below has to read m_Rune. The base gets no
    // callback because this class keeps it for Hide.
    GUIRuneInfoBasic::ShowRuneInfo(std::move(rune), nullptr, upgrade);
    m_Shown = true;
    // Replaces a callback still waiting from an earlier show without running it.
    m_CloseCallback = std::move(callback);
    GetNode().SetActive(true);
    if (m_Quality && m_Rune)
    {
        const GeneralQuality rarity = m_Rune->Rarity();
        m_Quality->SetText(LocalizeHelper::GetQualityLocalization(Game::Utils::ToStringCached(rarity)));
        m_Quality->SetColor(BasicParams::GetColorFromQuality(static_cast<int>(rarity)));
    }
}

void GUIRuneInfo::ShowSell(bool active)
{
    // PowerUpClicked reads this flag to decide whether a wearer is needed, so ShowSell has to
    // match the rune on display.
    m_EngravedRune = !active;
    Show(m_BtnEngrave, active);
    Show(m_BtnSell, active);
    Show(m_TakeOff, !active);
}

void GUIRuneInfo::Hide()
{
    // The panel is marked and switched off before the callback runs; the other way round, a
    // callback that shows it again would be undone.
    m_Shown = false;
    GetNode().SetActive(false);
    // Taken out first: the callback may show this panel again.
    if (auto callback = std::exchange(m_CloseCallback, nullptr))
        callback();
}

void GUIRuneInfo::Localize()
{
    auto put = [](const Engine::Handle<TextButton>& button, const char* key)
    {
        if (button)
            button->SetLocalizedText(key);
    };
    // This button has another class than the rest, so the helper above cannot take it.
    if (m_BtnDropSell)
        m_BtnDropSell->SetLocalizedText("Sell");
    put(m_BtnDropTake, "Take");
    put(m_BtnEngrave, "Engrave");
    put(m_BtnPowerUp, "PowerUp");
    put(m_BtnSell, "Sell");
    put(m_TakeOff, "TakeOff");
}

// Follows the window to its hero bar and the monster selected there. A missing link anywhere gives
// null and a log entry, and the callers then stop or close the panel.
MyMonster* GUIRuneInfo::SelectedMonster() const
{
    IRuneHeroBar* heroBar = m_Parent ? m_Parent->HeroBar() : nullptr;
    MyMonster* monster = heroBar ? heroBar->GetMyMonsterSelected() : nullptr;
    if (!monster)
        Engine::Log::Error("Selected Monster is NULL");
    return monster;
}

void GUIRuneInfo::ExitClicked(GUIButtonBase* /*btn*/)
{
    // Hidden first, so the window finds IsShown false when it is told, unless the close callback
    // has shown the panel again.
    Hide();
    if (m_Parent)
        m_Parent->RuneInfoWasClosed(this);
}

void GUIRuneInfo::EngraveClicked(GUIButtonBase* /*btn*/)
{
    GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr;
    if (!manager)
        return;
    // The monster is looked up only after the answer, so the one selected at that moment gets the
    // rune.
    manager->ShowQuestion(
        "EngraveConfirm",
        [self = Engine::Handle<GUIRuneInfo>(this)]
        {
            if (self)
                self->EngraveConfirmed();
        },
        nullptr);
}

void GUIRuneInfo::PutOn()
{
    MyMonster* monster = SelectedMonster();
    if (!monster || !m_Rune)
        return;
    PlayerInfo* owner = monster->GetPlayerInfo();
    if (!owner)
        return;
    const VeskErrors result = owner->PutOnRune(m_Rune, monster);
    // The panel stays open on an error, with the rune still shown for another try.
    if (result != VeskErrors::NoError)
    {
        if (GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr)
            manager->ShowError(result);
        return;
    }
    ExitClicked(nullptr);
}

void GUIRuneInfo::EngraveConfirmed()
{
    MyMonster* monster = SelectedMonster();
    if (!monster || !m_Rune)
        return;
    GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr;
    // Checked before equipping because an occupied slot is no plain failure: it leads to a second
    // question, and only a yes there calls PutOn. Other errors are shown at once.
    const VeskErrors check = monster->CanPutOnRune(*m_Rune);
    if (check == VeskErrors::NoError)
        PutOn();
    else if (check == VeskErrors::AlreadyHasRuneInThisSlot)
    {
        if (manager)
            manager->ShowQuestion(
                "EngraveConfirm2",
                [self = Engine::Handle<GUIRuneInfo>(this)]
                {
                    if (self)
                        self->EngraveConfirmed2();
                },
                nullptr);
    }
    else if (manager)
        manager->ShowError(check);
}

void GUIRuneInfo::EngraveConfirmed2()
{
    // The rune worn in that slot is replaced and gone.
    PutOn();
}

void GUIRuneInfo::PowerUpClicked(GUIButtonBase* /*btn*/)
{
    GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr;
    // The cast gives null when the window is missing or has another class, and the click then does
    // nothing.
    auto* upgrade = manager ? dynamic_cast<WinRuneUpgrade*>(manager->GetWindowByType(WinType::RuneUpgrade)) : nullptr;
    if (!upgrade || !m_Rune)
        return;
    // Stays null for a stored rune, which has no wearer to pass on.
    MyMonster* monster = nullptr;
    if (m_EngravedRune)
    {
        monster = SelectedMonster();
        // The panel may be left over from another monster: powering up must reach the wearer.
        if (!monster || monster->GetRuneSlot(m_Rune.get()) < 0)
        {
            ExitClicked(nullptr);
            return;
        }
    }
    // The window gets its rune and monster before it is opened.
    upgrade->PrepareWindowToOpen(m_Rune, monster);
    manager->OpenWindow(upgrade, PrepareType::Closed, true, true);
}

void GUIRuneInfo::SellClicked(GUIButtonBase* /*btn*/)
{
    GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr;
    if (!manager || !m_Rune)
        return;
    const std::string text = Game::FormatText(LocalizeHelper::LocalizeString("SellConfirm"),
                                              {m_Rune->GetSellingPrice(), LocalizeHelper::LocalizeResources("Magic")});
    manager->ShowQuestionAlreadyLocalized(
        text,
        [self = Engine::Handle<GUIRuneInfo>(this)]
        {
            if (self)
                self->SellConfirmed();
        },
        nullptr);
}

// Shared by the confirmed sale of a stored rune and the direct sale of a drop. The rune is handed
// over before the panel closes, since the close callback may show another one.
void GUIRuneInfo::SellConfirmed()
{
    if (PlayerInfo* player = m_Parent ? m_Parent->GetPlayerInfo() : nullptr)
        player->SellRune(m_Rune);
    ExitClicked(nullptr);
}

void GUIRuneInfo::SellDropClicked(GUIButtonBase* /*btn*/)
{
    // A drop is sold without a question.
    SellConfirmed();
}

void GUIRuneInfo::TakeOffClicked(GUIButtonBase* /*btn*/)
{
    if (!m_Rune || !SelectedMonster())
        return;
    const Price* price = RunesInfo::Installed().GetTakeOffPrice(m_Rune->Grade());
    // An empty price has to stop here, because the text below reads the first resource with
    // front().
    if (!price || price->Empty())
    {
        Engine::Log::Error("TakeOffClicked: no price for rune with grade {}", m_Rune->Grade());
        return;
    }
    GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr;
    if (!manager)
        return;
    const std::string text =
        Game::FormatText(LocalizeHelper::LocalizeString("TakeOffConfirm"),
                         {price->Resources().front().Amount(), LocalizeHelper::LocalizeResources("Magic")});
    manager->ShowQuestionAlreadyLocalized(
        text,
        [self = Engine::Handle<GUIRuneInfo>(this)]
        {
            if (self)
                self->TakeOffConfirmed();
        },
        nullptr);
}

void GUIRuneInfo::TakeOffConfirmed()
{
    // Looked up again because the selection may have changed while the question was open.
    MyMonster* monster = SelectedMonster();
    PlayerInfo* player = m_Parent ? m_Parent->GetPlayerInfo() : nullptr;
    if (!monster || !player)
        return;
    const VeskErrors result = player->TakeOffRune(m_Rune, monster);
    if (result != VeskErrors::NoError)
    {
        if (GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr)
            manager->ShowError(result);
        return;
    }
    ExitClicked(nullptr);
}

} // namespace RUI
