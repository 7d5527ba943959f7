#pragma once

#include "ui/widgets/GUIMonsterButton.h"

class Summon;

namespace RUI
{

class GUIStarsRequired;

/// A slot of the evolution panel: the big slot of the main monster or the chosen scroll, or one of the five
/// material slots, which also carry the marker of the grade an evolution needs. Empty, it hides its portrait,
/// level and stars.
class GUIEvolutionButton : public GUIMonsterButton
{
public:
    Engine::Handle<GUIStarsRequired> m_GUIStarsRequired;

    void MakeEmptySlot(bool dropStars);
    void PutMonster(MyMonster& monster);
    /// The summon's picture: the icon of the scroll that pays for it.
    void PutSummon(const Summon& summon);
    void SetStarsRequired(int grade);
    void DeactivateStars();
    bool IsEmpty() const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIEvolutionButton"; }

private:
    void ShowParts(bool portrait, bool levelAndStars);
};

} // namespace RUI
