/*
 * Runs one message box in two forms: a message with Ok, or a question with Yes and No. Each Show
 * method sets the text, the visible buttons and the callbacks, replacing what the previous use
 * left behind. A click ends in CloseAndRun, which empties the callbacks, closes the box and only
 * then runs the chosen one. Ok shares the Yes callback, so a form with Ok must clear or set it.
 */
#include "ui/framework/WinMessageAndQuestion.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/VeskErrors.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/shop/ShopBundle.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinMessageAndQuestion);

namespace
{

std::string Localized(std::string_view key)
{
    return Game::LocalizeHelper::LocalizeString(key);
}

/// "{amount} {resource}" of the first price entry of a bundle paid in game currency.
std::string PriceText(const ShopBundle& bundle)
{
    const auto* paid = dynamic_cast<const BundleInGameResources*>(&bundle);
    // A bundle of another kind or with an empty price gives an empty string; the check also
    // protects the front() below.
    if (!paid || paid->m_Price.Empty())
        return {};
    const OneResource& first = paid->m_Price.Resources().front();
    const std::string resource = Game::LocalizeHelper::LocalizeResources(Game::Utils::ToStringCached(first.m_Type));
    return Game::FormatText("{0} {1}", {first.Amount(), resource});
}

bool LeadsToStore(VeskErrors error)
{
    return error == VeskErrors::NotEnoughMagic || error == VeskErrors::NotEnoughGems ||
           error == VeskErrors::NotEnoughEnergy || error == VeskErrors::NotEnoughArenaEnergy;
}

} // namespace

void WinMessageAndQuestion::VisitFields(Engine::FieldVisitor& v)
{
    WinMessage::VisitFields(v);
    v.Ref("m_ButtonYes", m_ButtonYes);
    v.Ref("m_ButtonNo", m_ButtonNo);
    v.Ref("m_ButtonOk", m_ButtonOk);
}

void WinMessageAndQuestion::InInitWindow()
{
    if (m_ButtonYes)
        m_ButtonYes->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { OnClickedYes(); });
    if (m_ButtonNo)
        m_ButtonNo->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { OnClickedNo(); });
    if (m_ButtonOk)
        m_ButtonOk->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { OnClickedOk(); });
}

// The Ok caption is not set here because it depends on the form: ShowOkForm writes "Ok" and the
// asset error changes it to "Retry".
void WinMessageAndQuestion::Localize()
{
    if (m_ButtonYes)
        m_ButtonYes->SetLocalizedText("Yes");
    if (m_ButtonNo)
        m_ButtonNo->SetLocalizedText("No");
}

// Yes and No appear together and Ok is their opposite; BackClick relies on this to find the button
// that answers for the current form.
void WinMessageAndQuestion::ActivateYesNO(bool active)
{
    if (m_ButtonYes)
        m_ButtonYes->GetNode().SetActive(active);
    if (m_ButtonNo)
        m_ButtonNo->GetNode().SetActive(active);
    if (m_ButtonOk)
        m_ButtonOk->GetNode().SetActive(!active);
}

void WinMessageAndQuestion::SetOkText(const std::string& key)
{
    if (m_ButtonOk)
        m_ButtonOk->SetLocalizedText(key);
}

void WinMessageAndQuestion::ClearCallbacks()
{
    m_YesCallBack = nullptr;
    m_NoCallBack = nullptr;
}

void WinMessageAndQuestion::ShowOkForm(const std::string& text)
{
    // Ok runs the Yes callback, so one left from an earlier question would otherwise run when this
    // message is dismissed.
    ClearCallbacks();
    SetDescription(text);
    ActivateYesNO(false);
    SetOkText("Ok");
}

void WinMessageAndQuestion::ShowMessage(const std::string& message)
{
    ShowOkForm(message);
}

void WinMessageAndQuestion::ShowLocalizedMessage(const std::string& message)
{
    ShowOkForm(Localized(message));
}

void WinMessageAndQuestion::ShowError(VeskErrors error)
{
    const std::string text = Game::LocalizeHelper::LocalizeError(Game::Utils::ToStringCached(error));
    // A shortage the store can help with becomes a question whose Yes opens the store page. No has
    // no callback and just closes the box.
    if (!LeadsToStore(error))
    {
        ShowOkForm(text);
        return;
    }
    ClearCallbacks();
    m_YesCallBack = [this] { OpenStore(); };
    SetDescription(text);
    ActivateYesNO(true);
}

void WinMessageAndQuestion::ShowQuestion(const std::string& message, Callback yesCallback, Callback noCallback)
{
    ShowQuestionAlreadyLocalized(Localized(message), std::move(yesCallback), std::move(noCallback));
}

void WinMessageAndQuestion::ShowQuestionAlreadyLocalized(const std::string& message, Callback yesCallback,
                                                         Callback noCallback)
{
    // Both are overwritten, even with empty callbacks, so nothing remains from an earlier
    // question.
    m_YesCallBack = std::move(yesCallback);
    m_NoCallBack = std::move(noCallback);
    SetDescription(message);
    ActivateYesNO(true);
}

void WinMessageAndQuestion::ShowAssetBundleErrorMessage(const std::string& assetName, Callback retryCallback)
{
    ShowOkForm(Game::FormatText(Localized("AssetsProblem"), {assetName}));
    // Set after ShowOkForm, which clears the callbacks and resets the caption to "Ok".
    m_YesCallBack = std::move(retryCallback);
    SetOkText("Retry");
}

void WinMessageAndQuestion::ShowPurchaseConfirmation(ShopBundle& bundle)
{
    ClearCallbacks();
    // Only the address is kept, so the bundle must live until the question is answered.
    m_BundleForPurchase = &bundle;
    m_YesCallBack = [this] { PurchaseConfirmed(); };
    // The description is optional: a bundle named "chest" looks for the key "chest_d", and without
    // it the confirmation with the price stands alone.
    const std::string descriptionKey = bundle.m_BundleName + "_d";
    const std::string confirmation = Game::FormatText(Localized("PurchaseConfirmation"), {PriceText(bundle)});
    if (Game::LocalizeHelper::HasKey(descriptionKey))
    {
        bundle.m_ShowPurchaseCongradulations = true;
        SetDescription(Game::FormatText("{0} {1}", {Localized(descriptionKey), confirmation}));
    }
    else
        SetDescription(confirmation);
    ActivateYesNO(true);
}

void WinMessageAndQuestion::OpenStore()
{
    if (GUIMan* manager = m_MyManager())
        manager->SwitchPage(PageType::Store);
}

void WinMessageAndQuestion::PurchaseConfirmed()
{
    GUIMan* manager = m_MyManager();
    PlayerInfo* player = GetPlayerInfo();
    if (!m_BundleForPurchase || !player)
        return;
    // The purchase is tried only when the limits allow it, and whichever step fails supplies the
    // one error shown.
    VeskErrors error = m_BundleForPurchase->CheckLimitsToBuy(*player);
    if (error == VeskErrors::NoError)
        error = m_BundleForPurchase->TryToBuy(*player);
    if (error != VeskErrors::NoError && manager)
        manager->ShowError(error);
}

// The callback is taken by value, so it stays alive while the members are emptied, and an empty
// one is allowed.
void WinMessageAndQuestion::CloseAndRun(Callback callback)
{
    // Taken and emptied before the box closes: whatever the close or the callback shows keeps its own callbacks.
    ClearCallbacks();
    // Closed before the callback runs, since the callback may bring up a new message, as
    // PurchaseConfirmed does on an error, and a later close could take that away.
    CloseWindow();
    if (callback)
        callback();
}

void WinMessageAndQuestion::OnClickedYes()
{
    CloseAndRun(std::move(m_YesCallBack));
}

void WinMessageAndQuestion::OnClickedNo()
{
    CloseAndRun(std::move(m_NoCallBack));
}

void WinMessageAndQuestion::OnClickedOk()
{
    // Ok runs the Yes callback: the Retry of a loading error.
    CloseAndRun(std::move(m_YesCallBack));
}

// Raising the button's signal instead of calling OnClickedNo or OnClickedOk also reaches other
// listeners of that button. With neither button active, nothing happens.
void WinMessageAndQuestion::BackClick(GUIButtonBase* /*btn*/)
{
    // The Back key answers No to a question and Ok to a message, through the buttons' own listeners.
    if (m_ButtonNo && m_ButtonNo->GetNode().ActiveSelf())
        m_ButtonNo->m_OnBtnClickClbck.Raise(m_ButtonNo.Get());
    else if (m_ButtonOk && m_ButtonOk->GetNode().ActiveSelf())
        m_ButtonOk->m_OnBtnClickClbck.Raise(m_ButtonOk.Get());
}

TextButton* WinMessageAndQuestion::ButtonYes() const
{
    return m_ButtonYes.Get();
}

TextButton* WinMessageAndQuestion::ButtonNo() const
{
    return m_ButtonNo.Get();
}

TextButton* WinMessageAndQuestion::ButtonOk() const
{
    return m_ButtonOk.Get();
}

} // namespace RUI
