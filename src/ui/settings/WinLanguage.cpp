/*
 * Lists a fixed table of languages as pooled rows and passes the chosen one to the event bus. Each
 * show gives the old rows back, takes a new one per language and stacks them downwards. A click
 * runs from the row's button to ButtonClicked, which raises the event and closes the window
 * through the pointer that PrepareBar stored. The window keeps the row pointers and the shared
 * prefab handles in two lists that are filled and cleared together.
 */
#include "ui/settings/WinLanguage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "ui/framework/GUIColors.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/VeskScroll.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUILanguageBar);
ORV_REGISTER_COMPONENT(WinLanguage);

namespace
{
/// The languages the game has texts for, in the order of the language table.
constexpr SystemLanguage LANGUAGES[] = {SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::Portuguese,
                                        SystemLanguage::Spanish};
} // namespace

void GUILanguageBar::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_LanguageLabel", m_LanguageLabel);
    v.Ref("m_ThanksLabel", m_ThanksLabel);
    v.Ref("m_SelectButton", m_SelectButton);
    v.Ref("m_Background", m_Background);
}

void GUILanguageBar::ListenToSelect()
{
    // The pool empties the inner button's listeners whenever the row goes back: listen again at each hand-out.
    if (!m_SelectButton)
        return;
    // Removing first keeps a row that is prepared twice from reacting twice to one click.
    m_SelectButton->m_OnBtnClickClbck.Remove(this, &GUILanguageBar::ButtonClicked);
    m_SelectButton->m_OnBtnClickClbck.Add(this, &GUILanguageBar::ButtonClicked);
}

// A pooled row may still show its last use, so the texts, the button and the colour are all set
// again.
void GUILanguageBar::PrepareBar(SystemLanguage language, WinLanguage* parent, int index)
{
    using Game::LocalizeHelper;
    ListenToSelect();
    m_Parent = parent;
    m_Language = language;
    if (m_LanguageLabel)
        m_LanguageLabel->SetText(LocalizeHelper::GetLanguageName(language));
    if (m_ThanksLabel)
        m_ThanksLabel->GetNode().SetActive(false);
    if (m_SelectButton)
    {
        // The languages are compared by short code, the form in which the preference is read.
        const bool current =
            Game::Utils::PlayerPrefsHelper::GetLanguageShort() == LocalizeHelper::GetLanguageShort(language);
        m_SelectButton->Show(!current);
        if (!current)
            m_SelectButton->SetLocalizedText("Select");
    }
    SetColor(index);
}

void GUILanguageBar::ButtonClicked(GUIButtonBase* /*button*/)
{
    // The window is copied to a local before the event, so closing it does not depend on the row's
    // field after the listeners have run.
    WinLanguage* window = m_Parent;
    if (!window)
        return;
    if (Game::Main::EventManager* bus = window->GetEventManager())
        bus->OnLanguageChanged(window->m_MyManager(), m_Language);
    window->CloseWindow();
}

void GUILanguageBar::SetColor(int index)
{
    if (m_Background)
        m_Background->SetColor(GUIColors::QuestRowColor(index));
}

void WinLanguage::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Scroll", m_Scroll);
    v.Ref("m_Header", m_Header);
}

void WinLanguage::ReturnRows()
{
    // The rows go back while m_Handles still shares ownership of their prefab infos; clearing the
    // handles first could leave the plain pointers in m_List dangling.
    for (GUILanguageBar* row : m_List)
        if (row)
            row->ReturnPrefab(this);
    m_List.clear();
    m_Handles.clear();
}

void WinLanguage::InShow()
{
    // Rows are returned here and not on hide, so they stay out while the window is closed. Taking
    // them anew also refreshes which language counts as current.
    ReturnRows();
    Engine::RectTransform* content = m_Scroll ? m_Scroll->Content() : nullptr;
    if (!content)
        return;
    float top = 0.0f;
    int index = 0;
    for (SystemLanguage language : LANGUAGES)
    {
        auto info = PrefabManagerUI::GetInstantiatedPrefab(
            PrefabManagerUI::GUIPrefabs::LanguageBar, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUILanguageBar>,
            nullptr, this, &content->GetNode());
        // The pool returns the base type. A null or differently typed handle gives no row, and
        // index does not advance, so the row colours stay consecutive.
        auto* handle = dynamic_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUILanguageBar>*>(info.get());
        GUILanguageBar* row = handle ? handle->m_Component : nullptr;
        if (!row || !handle->m_RectTransform)
            continue;
        row->PrepareBar(language, this, index++);
        m_List.push_back(row);
        m_Handles.push_back(info);
        // Each row is placed at the sum of the heights before it: four rows of 80 land at 0, -80,
        // -160 and -240.
        handle->m_RectTransform->SetAnchoredPosition({0.0f, -top});
        top += handle->m_RectTransform->GetRect().height;
    }
}

void WinLanguage::Localize()
{
    if (m_Header)
        m_Header->SetText(Game::LocalizeHelper::LocalizeString("Language_Selection"));
}

} // namespace RUI
