#include "ui/adventure/GUIResources.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/Price.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIColors.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIResources);

void GUIResources::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_Amount", m_Amount);
    v.Ref("m_Image", m_Image);
}

void GUIResources::SetResources(int amount)
{
    if (m_Amount)
        m_Amount->SetText(HelpMethods::GetStringWithCommas(amount));
}

std::string GUIResources::AmountText(ResourceType type, int amount)
{
    return (PlayerInfo::IsScroll(type) ? "x" : "") + HelpMethods::GetStringWithCommas(amount);
}

void GUIResources::SetResources(ResourceType type, int amount, const PlayerInfo* player, bool checkEnough)
{
    if (m_Amount)
    {
        m_Amount->SetText(AmountText(type, amount));
        const bool lacking = player && checkEnough && !player->IsResourcesEnough(type, amount, 1);
        m_Amount->SetColor(lacking ? GUIColors::NOT_ENOUGHT_RESOURCES : GUIColors::DEFAULT);
    }
    if (m_Image)
        if (const ResourceIconDataBase* icons = ResourceIconDataBase::Instance())
            m_Image->SetSprite(icons->GetResourceIcon(type));
}

void GUIResources::SetResources(const OneResource& resource, const PlayerInfo* player, bool checkEnough)
{
    SetResources(resource.m_Type, resource.Amount(), player, checkEnough);
}

void GUIResources::ApplyMonsterInfo(const std::string& monsterName, int grade)
{
    ApplyMonsterInfo(monsterName, grade, m_Image.Get(), m_Amount.Get(), 1);
}

void GUIResources::ApplyMonsterInfo(const std::string& monsterName, int grade, Engine::UiImage* image,
                                    Engine::Text* text, int count)
{
    const Monster* monster = MonstersManager::GetMonsterByName(monsterName);
    if (!monster)
        return;
    const int shownGrade = grade == 0 ? monster->GetNaturalGrade() : grade;
    if (image)
        if (const MonstersIconDataBase* icons = MonstersIconDataBase::Instance())
            image->SetSprite(icons->GetMonsterSprite(monster->GetParams().AssetName));
    if (!text)
        return;
    // Pictures and names are the species', which every element of it shares.
    const std::string name = Game::LocalizeHelper::GetLocalizedMonsterName(monster->GetParams().AssetName);
    text->SetText(count == 1 ? Game::FormatText("{0}★ {1}", {shownGrade, name})
                             : Game::FormatText("{0}★ {1} x{2}", {shownGrade, name, count}));
}

} // namespace RUI
