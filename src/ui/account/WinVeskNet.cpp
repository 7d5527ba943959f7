/*
 * Shows the player's name with the price of a change and sends promo codes to the back end.
 * InInitWindow wires the buttons, InShow refreshes name and price on each opening, and a code
 * travels from PromoButtonClicked through RedeemCode to PromocodeResponce. The screen lock is
 * taken just before the request and released first thing in the answer.
 */
#include "ui/account/WinVeskNet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "services/orvandel/IOVServicesManager.h"
#include "services/orvandel/OrvandelResponses.h"
#include "ui/account/AccountLock.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinVeskNet);

using Game::LocalizeHelper;

void WinVeskNet::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_PromocodeMessage", m_PromocodeMessage);
    v.Ref("m_NameMessage", m_NameMessage);
    v.Ref("m_PromocodeField", m_PromocodeField);
    v.Ref("m_NameField", m_NameField);
    v.Ref("m_PromocodeBtn", m_PromocodeBtn);
    v.Ref("m_ChangeNameButton", m_ChangeNameButton);
}

void WinVeskNet::InInitWindow()
{
    if (m_PromocodeBtn)
        m_PromocodeBtn->m_OnBtnClickClbck.Add(this, &WinVeskNet::PromoButtonClicked);
    if (m_ChangeNameButton)
        m_ChangeNameButton->m_OnBtnClickClbck.Add(this, &WinVeskNet::ChangeName);
}

void WinVeskNet::Localize()
{
    if (m_Header)
        m_Header->SetText(LocalizeHelper::LocalizeString("Account"));
    if (m_PromocodeMessage)
        m_PromocodeMessage->SetText(LocalizeHelper::LocalizeString("promocode"));
    if (m_NameMessage)
        m_NameMessage->SetText(LocalizeHelper::LocalizeString("Name_d"));
    if (m_PromocodeBtn)
        m_PromocodeBtn->SetLocalizedText("ActivateCode");
    if (m_ChangeNameButton)
        m_ChangeNameButton->SetLocalizedText("ChangeName");
}

void WinVeskNet::InShow()
{
    PlayerInfo* player = GetPlayerInfo();
    if (!player)
        return;
    // Set without notifying, so that filling the field does not count as an edit by the player.
    if (m_NameField)
        m_NameField->SetTextWithoutNotify(player->GetPlayerName());
    if (!m_ChangeNameButton)
        return;
    const int price = player->GetNameChangePrice();
    // The caption always shows; the price pill only when a rename costs something.
    m_ChangeNameButton->SetActiveHeaderAndPrice(true);
    // A price of 0 hides the pill and leaves its amount text untouched; 50 shows the pill with 50.
    // This follows SetActiveHeaderAndPrice so that the pill's final state is decided here.
    if (Engine::Node* pill = m_ChangeNameButton->m_PriceObject.Get())
        pill->SetActive(price >= 1);
    if (price >= 1 && m_ChangeNameButton->m_PriceAmount)
        m_ChangeNameButton->m_PriceAmount->SetText(std::to_string(price));
}

void WinVeskNet::PromoButtonClicked(GUIButtonBase*)
{
    const std::string code = m_PromocodeField ? m_PromocodeField->GetText() : std::string();
    // A missing field reads as empty too; in either case no request is sent and the screen stays
    // unlocked.
    if (code.empty())
        return;
    auto* ov = AccountBackEnd();
    // Tested before locking, because without a back end no answer would come to unlock the screen.
    if (!ov)
        return;
    LockForAccountCall();
    Engine::Handle<WinVeskNet> self(this);
    ov->RedeemCode(code,
                   [self](const auto& response)
                   {
                       if (WinVeskNet* window = self.Get())
                           window->PromocodeResponce(response);
                   });
}

void WinVeskNet::PromocodeResponce(const std::shared_ptr<Game::Network::Orvandel::RedeemCodeServiceResponse>& response)
{
    // Comes before the manager test, whose early return would otherwise leave the spinner up until
    // its time limit.
    UnlockAfterAccountCall();
    GUIMan* manager = m_MyManager();
    if (!manager)
        return;
    if (response->Error != VeskErrors::NoError)
        manager->ShowError(response->Error);
    else
        manager->ShowProductsList(response->Products);
}

} // namespace RUI
