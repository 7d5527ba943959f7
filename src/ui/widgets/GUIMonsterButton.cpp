/*
 * Fills a monster tile from an owned monster, from a template with separate values, or from a
 * catalogue template alone. The owned path is virtual: SetInfo calls UpdateMonsterValue, which
 * draws picture and stars and leaves the level to SetLevelText, so GUIMonsterInfo can add name and
 * role and word the level its own way. Monsters are kept as plain pointers and must outlive their
 * use by the tile. The background look and the selection marker are separate states.
 */
#include "ui/widgets/GUIMonsterButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/widgets/SelectionMarker.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIMonsterButton);
ORV_REGISTER_COMPONENT(GUIMonsterInfo);

namespace
{
// Sets the enabled state both ways, so an image switched off for one element comes back when the
// tile is reused for an element that has a picture.
void ShowElement(Engine::UiImage* image, ElementType element)
{
    if (!image)
        return;
    auto sprite =
        ResourceIconDataBase::Instance() ? ResourceIconDataBase::Instance()->GetElementIcon(element) : nullptr;
    // An element without a picture shows none rather than a blank square.
    image->SetEnabled(sprite != nullptr);
    if (sprite)
        image->SetSprite(std::move(sprite));
}
} // namespace

void GUIMonsterButton::VisitFields(Engine::FieldVisitor& v)
{
    GUIButtonBase::VisitFields(v);
    v.Ref("m_Image", m_Image);
    v.Ref("m_Level", m_Level);
    v.Ref("m_Stars", m_Stars);
    v.Ref("m_RTrsSelection", m_RTrsSelection);
    v.Ref("m_ElementImage", m_ElementImage);
    v.Ref("m_BackgroundImage", m_BackgroundImage);
}

void GUIMonsterButton::ShowTemplate(const Monster& monster)
{
    if (m_Image)
        GUIMan::ApplyMonsterImage(monster, m_Image.Get());
    ShowElement(m_ElementImage.Get(), monster.GetElementType());
}

void GUIMonsterButton::UpdateMonsterValue(MyMonster& monster)
{
    m_MyMonster = &monster;
    // An owned monster may come without a template; portrait and element then stay as they were,
    // while stars and level are still updated.
    if (const Monster* shape = monster.GetMonster())
        ShowTemplate(*shape);
    if (m_Stars)
        m_Stars->SetStars(monster.GetGrade(), monster.GetQuality() != GeneralQuality::Common);
    SetLevelText(monster);
}

void GUIMonsterButton::SetLevelText(const MyMonster& monster)
{
    if (!m_Level)
        return;
    const std::string level = std::to_string(monster.GetLevel());
    // A monster of level 40 reads "Max40" when that is its maximum and "40" otherwise.
    m_Level->SetText(monster.IsMaxLevel() ? "Max" + level : level);
}

// Leaves m_MyMonster alone and writes the level directly, not through SetLevelText. GUIMonsterInfo
// declares a function of the same name, which hides this overload, so a call on that type has to
// go through the base class.
void GUIMonsterButton::UpdateMonsterValue(const Monster& monster, int grade, int level, int quality)
{
    ShowTemplate(monster);
    if (m_Stars)
        m_Stars->SetStars(grade, quality != 0);
    if (m_Level)
        m_Level->SetText(std::to_string(level));
}

void GUIMonsterButton::SetShortMonsterInfo(const Monster& monster)
{
    if (m_Image)
        GUIMan::ApplyMonsterImage(monster, m_Image.Get());
    m_Monster = &monster;
    if (m_Stars)
        m_Stars->SetStars(monster.GetNaturalGrade(), false);
    ShowElement(m_ElementImage.Get(), monster.GetElementType());
    if (m_Level)
        m_Level->SetText(std::to_string(MonstersManager::GetMaxLevelForGrade(monster.GetNaturalGrade())));
}

void GUIMonsterButton::SetSelected(bool selected)
{
    // The flag starts as false, so a first SetSelected(false) keeps the background that the layout
    // gave the tile.
    if (selected == m_Selected)
        return;
    m_Selected = selected;
    if (!m_BackgroundImage)
        return;
    if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
        m_BackgroundImage->SetSprite(icons->GetGestureSprite(selected ? "YellowBtn" : "BlueBtn"));
}

void GUIMonsterButton::Select(GUIPrefabs prefabType)
{
    if (!m_RTrsSelection)
        return;
    // Returns the held marker before another is taken, so the tile holds at most one.
    Deselect();
    m_Selection = TakeSelectionMarker(prefabType, this, *m_RTrsSelection);
}

void GUIMonsterButton::Deselect()
{
    ReturnSelectionMarker(m_Selection, this);
}

void GUIMonsterButton::ClearForBuffer()
{
    // m_Selected and the background are both left unchanged here, so they still agree when the
    // tile is used again.
    Deselect();
    GUIButtonBase::ClearForBuffer();
    m_MyMonster = nullptr;
}

void GUIMonsterInfo::VisitFields(Engine::FieldVisitor& v)
{
    GUIMonsterButton::VisitFields(v);
    v.Ref("m_MonsterName", m_MonsterName);
    v.Ref("m_MonsterType", m_MonsterType);
}

void GUIMonsterInfo::UpdateMonsterValue(MyMonster& monster)
{
    // The base call also reaches the SetLevelText below through virtual dispatch, so the level
    // needs no further step here.
    GUIMonsterButton::UpdateMonsterValue(monster);
    // Element variants of a species share its asset name, and with it the name the player reads.
    if (m_MonsterName && monster.GetMonster())
        m_MonsterName->SetText(Game::LocalizeHelper::GetLocalizedMonsterName(monster.GetNameForLocalization()));
    if (m_MonsterType)
        m_MonsterType->SetText(
            Game::LocalizeHelper::LocalizeMobType(Game::Utils::ToStringCached(monster.GetMonsterType())));
}

void GUIMonsterInfo::SetLevelText(const MyMonster& monster)
{
    // Replaces the base wording entirely, so the large tile does not show "Max" at the maximum
    // level.
    if (m_Level)
        m_Level->SetText(Game::LocalizeHelper::LocalizeString("Level") + " " + std::to_string(monster.GetLevel()));
}

} // namespace RUI
