#pragma once

#include "ui/framework/PrefabObjectUI.h"

#include <memory>

namespace Engine
{
class RectTransform;
class UiImage;
} // namespace Engine
namespace Game::Main
{
class Rune;
}

namespace RUI
{

class GUIButtonBase;
class GUIRunesView;
class GUIStarsController;

/// One rune tile: the stone turned by its slot, the set's icon tinted by rarity and the grade stars. The pooled
/// tiles of the storage grid have a button that opens the rune's panel; the picture of the info panels has none.
class GUIRuneIcon final : public PrefabObjectUI
{
public:
    using RunePtr = std::shared_ptr<Game::Main::Rune>;

    void SetRune(RunePtr rune, GUIRunesView* view);
    /// The set icon in the colour of the rune's rarity, which an upgrade may raise.
    void UpdateRuneQuality();
    void RuneWasClicked(GUIButtonBase* btn);
    void ClearForBuffer() override;

    const RunePtr& GetRune() const { return m_Rune; }
    GUIButtonBase* Button() const { return m_Btn.Get(); }
    Engine::UiImage* Icon() const { return m_RuneIcon.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIRuneIcon"; }

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::RectTransform> m_RuneStoneTrm;
    Engine::Handle<Engine::UiImage> m_RuneIcon;
    Engine::Handle<GUIButtonBase> m_Btn;
    Engine::Handle<GUIStarsController> m_Stars;
    RunePtr m_Rune;
    Engine::Handle<GUIRunesView> m_Parent;
};

} // namespace RUI
