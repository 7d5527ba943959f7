#pragma once

#include "player/monsters/MonsterMeta.h"

#include <memory>
#include <string>

/// A monster kind: the template that owned, enemy and preview monsters share. It wraps one entry of the
/// "Monsters" list; a newer list updates it in place, so every holder sees the change.
class Monster
{
public:
    explicit Monster(Game::Models::MonsterMeta meta) : m_Meta(std::move(meta)) {}

    const Game::Models::MonsterMeta& GetMeta() const { return m_Meta; }
    const Game::Models::MonsterParams& GetParams() const { return m_Meta.Params; }
    const std::string& GetName() const { return m_Meta.Params.Name; }
    ElementType GetElementType() const { return m_Meta.Params.ElementType; }
    MobType GetMobType() const { return m_Meta.Params.MobType; }
    int GetNaturalGrade() const { return m_Meta.Params.m_NaturalGrade; }

    /// The kind's multiplier of c; 0 when the list does not give it.
    float GetCharacteristicKoeff(Characteristic c) const;
    /// The stat of a monster of this kind: the grade table's value times the kind's multiplier, with the
    /// awakening bonus for Epic, rounded. 0 for a grade the tables do not hold for this kind.
    int GetCharacteristics(Characteristic c, int grade, int level, GeneralQuality quality) const;

    /// Takes over coefficients, name, element, role and asset of a newer definition of the kind.
    void Update(const Game::Models::MonsterMeta& newer) { m_Meta.Update(newer); }

    /// The factor of the experience this kind gives as power-up material: the material power-up action of its
    /// automatic skill, which the battle layer resolves and hands here; 1 otherwise.
    float GetMaterialScale() const { return m_MaterialScale; }
    void SetMaterialScale(float scale) { m_MaterialScale = scale; }

private:
    Game::Models::MonsterMeta m_Meta;
    float m_MaterialScale = 1;
};
