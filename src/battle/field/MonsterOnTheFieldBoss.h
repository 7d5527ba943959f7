#pragma once

#include "battle/field/MonsterOnTheField.h"

/// A boss on the field: its bars are one of the battle screen's two boss bars, and it may be drawn larger than its
/// species.
class MonsterOnTheFieldBoss : public MonsterOnTheField
{
public:
    void ClassWasDeactivated() override;
    void ModelWasLoaded(std::shared_ptr<IMonsterModel> model) override;
    void ChangeMonster(MyMonster* monster) override;
    IUnitBar* GetHPBar() const override { return m_BossHPBar; }
    bool IsBossType() const override { return true; }
    void ShowHPBar(bool show) override;
    void SetAttackValueForAttack(float value) override;
    bool MonsterWasDamaged(int& damage) override;

protected:
    void MakeHPBar() override {}

private:
    IUnitBar* m_BossHPBar = nullptr;
};
