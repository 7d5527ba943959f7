#pragma once

#include "engine/core/Component.h"
#include "player/runes/RuneTypes.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Text;
}
namespace Game::Main
{
class Rune;
class RuneStat;
} // namespace Game::Main

namespace RUI
{

class GUIRuneIcon;

/// The read-only rune panel: the name line, the main stat (in the upgrade window with its next-level value), the
/// prefix, the substats summed by kind, the set bonus and the picture.
class GUIRuneInfoBasic : public Engine::Component
{
public:
    using RunePtr = std::shared_ptr<Game::Main::Rune>;
    using Callback = std::function<void()>;

    /// Shows a rune; the callback is for the full panel.
    virtual void ShowRuneInfo(RunePtr rune, Callback callback, bool upgrade);
    /// The name, stats and picture colour, which an upgrade may change.
    void UpdateInfoWhichMightChangeAfterUpgrade(bool upgradeStat);

    static void ApplyStat(const Game::Main::RuneStat& stat, Engine::Text* field);
    static std::string GetFormatForStat(RuneCharacteristic stat, bool withUpgrade);

    const RunePtr& ShownRune() const { return m_Rune; }
    Engine::Text* MainProperty() const { return m_MainProperty.Get(); }
    Engine::Text* RuneName() const { return m_RuneName.Get(); }
    Engine::Text* SetLabel() const { return m_SetLabel.Get(); }
    Engine::Text* PrefixProperty() const { return m_PrefixProperty.Get(); }
    /// The substat lines shown, in order.
    std::vector<std::string> ShownSubstats() const;
    GUIRuneIcon* RuneIcon() const { return m_RuneIcon.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIRuneInfoBasic"; }

protected:
    RunePtr m_Rune;

private:
    Engine::Handle<Engine::Text> m_RuneName;
    Engine::Handle<Engine::Text> m_MainProperty;
    Engine::Handle<Engine::Text> m_PrefixProperty;
    Engine::Handle<Engine::Text> m_SetLabel;
    std::vector<Engine::Handle<Engine::Text>> m_SubProperties;
    Engine::Handle<GUIRuneIcon> m_RuneIcon;
    std::array<float, RUNE_CHARACTERISTIC_COUNT> m_SubStatsHelper{};
};

} // namespace RUI
