#pragma once

#include "ui/widgets/GUIMonsterButton.h"

#include <string>

class PlayerInfo;
class Summon;

namespace RUI
{

/// A tile of the monsters page's summon mode: a monster tile that shows a summon scroll, with the scroll's name,
/// its grade range in the level text and how many scrolls of its kind the player holds.
class GUIScrollInfo : public GUIMonsterButton
{
public:
    Engine::Handle<Engine::Text> m_ScrollName;
    Engine::Handle<Engine::Text> m_AvailableText;
    Engine::Handle<Engine::Text> m_AvailableCount;
    Summon* m_Summon = nullptr;

    /// The name of nameKey's text, the grade range as given and the caption of the count followed by ": ".
    void PutMainData(const std::string& nameKey, const std::string& starsString, const std::string& availableKey);
    /// The count in white when enough, red otherwise.
    void UpdateCurrentResources(const std::string& value, bool enough);
    void SetScrollInfo(Summon* summon) { m_Summon = summon; }

    /// Fills the whole tile for a summon: picture, texts and the player's count.
    void ShowSummon(Summon& summon, const PlayerInfo& player);
    /// The player's count of the scroll the summon costs, coloured by whether one summon can be paid.
    void UpdateCurrentResources(const PlayerInfo& player);

    void ClearForBuffer() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIScrollInfo"; }
};

} // namespace RUI
