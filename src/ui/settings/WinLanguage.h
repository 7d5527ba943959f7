#pragma once

#include "foundation/types/SystemLanguage.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/PrefabObjectUI.h"

#include <memory>
#include <vector>

class PrefabInfo;

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class TextButton;
class VeskScroll;
class WinLanguage;

/// A row of the language window: the language's name and a Select button, hidden on the current language.
class GUILanguageBar final : public PrefabObjectUI
{
public:
    void PrepareBar(SystemLanguage language, WinLanguage* parent, int index);
    void ButtonClicked(GUIButtonBase* button);
    void SetColor(int index);

    SystemLanguage Language() const { return m_Language; }
    TextButton* SelectButton() const { return m_SelectButton.Get(); }
    Engine::Text* LanguageLabel() const { return m_LanguageLabel.Get(); }
    Engine::UiImage* Background() const { return m_Background.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUILanguageBar"; }

protected:
private:
    void ListenToSelect();

    Engine::Handle<Engine::Text> m_LanguageLabel;
    Engine::Handle<Engine::Text> m_ThanksLabel;
    Engine::Handle<TextButton> m_SelectButton;
    Engine::Handle<Engine::UiImage> m_Background;
    WinLanguage* m_Parent = nullptr;
    SystemLanguage m_Language = SystemLanguage::English;
};

/// The language choice: one row per language of the game. Choosing one announces it on the bus, which stores it
/// and brings that language's texts, and closes the window.
class WinLanguage final : public GUIWindow
{
public:
    void InShow() override;
    void Localize() override;

    const std::vector<GUILanguageBar*>& Rows() const { return m_List; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinLanguage"; }

private:
    void ReturnRows();

    Engine::Handle<VeskScroll> m_Scroll;
    Engine::Handle<Engine::Text> m_Header;
    std::vector<GUILanguageBar*> m_List;
    std::vector<std::shared_ptr<PrefabInfo>> m_Handles;
};

} // namespace RUI
