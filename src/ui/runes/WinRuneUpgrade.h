/*
 * Declares the window that raises a rune's level: its timings, its click handlers, read access to
 * its state, and the steps of a try. PrepareWindowToOpen takes the rune and its monster, which the
 * window then holds as members. The rune is held by shared ownership and the monster by a plain
 * pointer, so the window keeps the first alive but not the second. The try and its animation are
 * engine routines that receive handles instead of this.
 */
#pragma once

#include "engine/core/Routine.h"
#include "ui/framework/GUIWindow.h"

#include <memory>

// Both enums are declared with their underlying type, which lets them be passed by value here
// without their headers. The type has to match the one in the full definitions.
enum class ResourceType : int;
enum class VeskErrors : int;
class MyMonster;
namespace Engine
{
class Node;
class Text;
} // namespace Engine
namespace Game::Main
{
class Rune;
}

namespace RUI
{

class GUIResources;
class GUIRuneInfoBasic;
class TextButton;

/// The rune upgrade window: the rune with its main stat now and one level on, the price of the step and the
/// player's Magic, and the buttons for one try or a run of up to ten. Every try is paid; a run stops at the first
/// success, at the first error (Magic runs out) or when the window hides.
class WinRuneUpgrade final : public GUIWindow
{
public:
    using RunePtr = std::shared_ptr<Game::Main::Rune>;
    static constexpr float LOADING_SECONDS = 3.0f;
    static constexpr float TRY_SECONDS = 1.0f;
    static constexpr float ANIMATION_SECONDS = 0.5f;
    static constexpr int RUN_TRIES = 10;

    // The rune is taken by value, so the window can keep a share of its own; the monster has to
    // outlive its use here.
    void PrepareWindowToOpen(RunePtr rune, MyMonster* monster);
    bool IsResourcesEnough() const;
    void PowerUpClicked(GUIButtonBase* btn);
    void PowerUpClicked10x(GUIButtonBase* btn);
    void PowerUpClicked10xCancel(GUIButtonBase* /*btn*/) {}
    void ButtonChances(GUIButtonBase* btn);
    void UpdateInfo();
    void ResourcesChanged(ResourceType type, PlayerInfo* pInfo, int deltaValue);

    int TriesCountLeft() const { return m_TriesCountLeft; }
    bool IsRunning() const { return m_Running; }
    // Gives a reference to the member itself. Copy the pointer to hold on to the rune after the
    // window moves to another one.
    const RunePtr& Rune() const { return m_Rune; }
    // Like the other accessors built on Get(), this gives null when the handle is unset, so test
    // the result.
    GUIRuneInfoBasic* RuneInfo() const { return m_RuneInfo.Get(); }
    TextButton* PowerUpButton() const { return m_PowerUpBtn.Get(); }
    TextButton* PowerUp10xButton() const { return m_PowerUpBtn10x.Get(); }
    TextButton* ChancesButton() const { return m_ChancesBtn.Get(); }
    Engine::Node* UpgradeGroup() const { return m_UpgradeObject.Get(); }
    Engine::Text* MaxLevelText() const { return m_MaxLevelText.Get(); }
    GUIResources* UpgradePrice() const { return m_UpgradePrice.Get(); }
    GUIResources* MyResources() const { return m_MyResources.Get(); }
    int FailedAnimations() const { return m_FailedAnimations; }
    int SuccessAnimations() const { return m_SuccessAnimations; }

    void InInitWindow() override;
    void Localize() override;
    void InShow() override;
    void InHide() override;
    void InUpdateObject(float deltaTime) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinRuneUpgrade"; }

private:
    void PutLevelAndPriceInfo();
    void StartPowerUp();
    void EndRun();
    // Static, so the routine reaches the window only through self and can test that handle after a
    // wait. The result comes in as an argument: the outcome is settled before the sequence starts.
    static Engine::Routine UpgradeSequence(Engine::Handle<WinRuneUpgrade> self, VeskErrors result);
    static Engine::Routine PlayAnimation(Engine::Handle<Engine::Node> object, bool success);

    Engine::Handle<GUIRuneInfoBasic> m_RuneInfo;
    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_UpgradeText;
    Engine::Handle<Engine::Text> m_MaxLevelText;
    Engine::Handle<Engine::Text> m_FailedAnimText;
    Engine::Handle<Engine::Text> m_SuccessAnimText;
    Engine::Handle<Engine::Node> m_UpgradeObject;
    Engine::Handle<GUIResources> m_UpgradePrice;
    Engine::Handle<GUIResources> m_MyResources;
    Engine::Handle<TextButton> m_PowerUpBtn;
    Engine::Handle<TextButton> m_PowerUpBtn10x;
    Engine::Handle<TextButton> m_PowerUpBtn10xCancel;
    Engine::Handle<TextButton> m_ChancesBtn;
    Engine::Handle<Engine::Node> m_FailedAnim;
    Engine::Handle<Engine::Node> m_SuccessAnim;
    int m_TriesCountLeft = 1;
    MyMonster* m_MonsterRune = nullptr;
    RunePtr m_Rune;
    Engine::RoutineHandle m_Sequence;
    bool m_Running = false;
    bool m_Subscribed = false;
    int m_FailedAnimations = 0;
    int m_SuccessAnimations = 0;
};

} // namespace RUI
