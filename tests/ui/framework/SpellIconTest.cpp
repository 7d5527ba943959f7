/*
 * Builds a clickable skill icon from engine nodes and checks what it asks of its owner's callback.
 * One icon is led through its states in order: unprepared, prepared with a callback and a skill,
 * given a null skill, and last without a callback. The recorded requests carry over from step to
 * step, so the expected values depend on that order.
 */
#include "battle/skills/AttackLogic.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/ControlsFixture.h"
#include "ui/framework/GUIIcons.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using SpellIcon = ControlsFixture;

TEST_F(SpellIcon, PressesAskToShowThenToHideTheSkillAndANewSkillStartsHidden)
{
    SpellsIconDataBase icons;
    auto fireball = std::make_shared<Engine::Sprite>();
    icons.m_SpellIcons.Add("fireball", fireball);
    AttackLogic skill;
    skill.m_Icon = "fireball";

    Engine::Node* node = MakeFace("Spell", m_Canvas, {0, 0}, {80, 80});
    node->AddComponent<Engine::Button>();
    Engine::Node* picture = MakeImage("Picture", node, {0, 0}, {64, 64});
    // Keeps the picture out of hit tests, so taps land on the face that carries the button.
    picture->GetComponent<Engine::UiImage>()->SetRaycastTarget(false);
    auto* icon = node->AddComponent<GUISpellIcon>();
    icon->m_SpellImage = picture->GetComponent<Engine::UiImage>();
    node->SetActive(true);

    std::vector<const AttackLogic*> asked;
    Click({0, 0}); // no skill, no owner: nothing happens
    icon->PrepareSpellIcon([&](const AttackLogic* shown) { asked.push_back(shown); });
    icon->InitWithAttack(&skill);
    EXPECT_EQ(icon->m_SpellImage->GetSprite(), fireball);
    EXPECT_TRUE(icon->m_SpellImage->Enabled());
    for (int i = 0; i < 3; ++i)
        Click({0, 0});
    EXPECT_EQ(asked, (std::vector<const AttackLogic*>{&skill, nullptr, &skill}));
    icon->InitWithAttack(&skill);
    Click({0, 0});
    // The third tap left the details shown; without the reset in InitWithAttack this tap would ask
    // to hide and record nullptr.
    EXPECT_EQ(asked.back(), &skill) << "a new skill starts with its details hidden";

    icon->InitWithAttack(nullptr);
    EXPECT_FALSE(icon->m_SpellImage->Enabled());
    Click({0, 0});
    // Three taps plus one after the second InitWithAttack; the tap without a skill adds none.
    EXPECT_EQ(asked.size(), 4u);

    // An icon without an owner flips without calling anyone.
    icon->PrepareSpellIcon(nullptr);
    icon->InitWithAttack(&skill);
    Click({0, 0});
    EXPECT_TRUE(icon->IsShown());
}

} // namespace
