#pragma once

#include "ui/framework/WinMessage.h"

#include <functional>
#include <string>

class ShopBundle;
enum class VeskErrors : int;

namespace RUI
{

class TextButton;

/// The game's one modal dialog for short texts: a message with Ok, a question with Yes and No, an error (some lead
/// to the store), the loading error with Retry and the confirmation of a bundle paid in game currency. The
/// manager's Show… operations fill it and open it over the current window with VisAndLocked.
///
/// Every Show… sets both callbacks, emptying the ones it does not use: a message that replaces an unanswered
/// question must never let Ok run that question's Yes.
class WinMessageAndQuestion final : public WinMessage
{
public:
    using Callback = std::function<void()>;

    void ShowMessage(const std::string& message);
    void ShowLocalizedMessage(const std::string& message);
    void ShowError(VeskErrors error);
    void ShowQuestion(const std::string& message, Callback yesCallback, Callback noCallback);
    void ShowQuestionAlreadyLocalized(const std::string& message, Callback yesCallback, Callback noCallback);
    void ShowAssetBundleErrorMessage(const std::string& assetName, Callback retryCallback);
    void ShowPurchaseConfirmation(ShopBundle& bundle);

    void ActivateYesNO(bool active);
    void SetOkText(const std::string& key);
    void ClearCallbacks();
    bool HasYesCallback() const { return static_cast<bool>(m_YesCallBack); }
    bool HasNoCallback() const { return static_cast<bool>(m_NoCallBack); }

    TextButton* ButtonYes() const;
    TextButton* ButtonNo() const;
    TextButton* ButtonOk() const;

    void Localize() override;
    void InInitWindow() override;
    void BackClick(GUIButtonBase* btn) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinMessageAndQuestion"; }

private:
    void ShowOkForm(const std::string& text);
    void OpenStore();
    void PurchaseConfirmed();
    void OnClickedYes();
    void OnClickedNo();
    void OnClickedOk();
    /// Empties both callbacks, closes the box, then runs the one taken, which may show a new message.
    void CloseAndRun(Callback callback);

    Engine::Handle<TextButton> m_ButtonYes;
    Engine::Handle<TextButton> m_ButtonNo;
    Engine::Handle<TextButton> m_ButtonOk;
    Callback m_YesCallBack;
    Callback m_NoCallBack;
    ShopBundle* m_BundleForPurchase = nullptr;
};

} // namespace RUI
