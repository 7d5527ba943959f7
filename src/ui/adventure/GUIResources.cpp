/*
 * Fills an icon and a text with a resource amount, a monster or an item. The OneResource overload
 * forwards to the typed SetResources, which also picks the text colour and the icon. ApplyItemInfo
 * branches on the drop type and hands monsters to ApplyMonsterInfo; both write to the image and
 * text passed in. A null widget is skipped, and data that cannot be resolved leaves the widget
 * with what it showed before.
 */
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
#include "player/balance/Item.h"
#include "player/balance/ItemRunes.h"
#include "player/balance/Price.h"
#include "player/dungeons/Dungeon.h"
#include "player/events/GameEventInfo.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/profile/IPlayerHost.h"
#include "player/runes/RuneTypes.h"
#include "presentation/icons/EventIcons.h"
#include "presentation/icons/IconTables.h"
#include "ui/events/WinOneEvent.h"
#include "ui/framework/GUIColors.h"
#include "ui/framework/IGuiHost.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIResources);

void GUIResources::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_Amount", m_Amount);
    v.Ref("m_Image", m_Image);
}

// Changes the number alone; icon and text colour stay as an earlier call left them.
void GUIResources::SetResources(int amount)
{
    if (m_Amount)
        m_Amount->SetText(HelpMethods::GetStringWithCommas(amount));
}

// Scrolls are written as a count, other resources as a bare number: 5 gives "x5" for a scroll and
// "5" otherwise.
std::string GUIResources::AmountText(ResourceType type, int amount)
{
    return (PlayerInfo::IsScroll(type) ? "x" : "") + HelpMethods::GetStringWithCommas(amount);
}

void GUIResources::SetResources(ResourceType type, int amount, const PlayerInfo* player, bool checkEnough)
{
    if (m_Amount)
    {
        m_Amount->SetText(AmountText(type, amount));
        // The warning colour needs a player, the checkEnough flag and a shortfall together. In the
        // other cases the default colour is set explicitly, so a reused widget loses an earlier
        // warning.
        const bool lacking = player && checkEnough && !player->IsResourcesEnough(type, amount, 1);
        m_Amount->SetColor(lacking ? GUIColors::NOT_ENOUGHT_RESOURCES : GUIColors::DEFAULT);
    }
    if (!m_Image)
        return;
    // Event points wear the icon of the scores event on show, which the event list may give its own picture.
    if (type == ResourceType::EventPoint && WinOneEvent::m_EventIconSprite)
        m_Image->SetSprite(WinOneEvent::m_EventIconSprite);
    else if (const ResourceIconDataBase* icons = ResourceIconDataBase::Instance())
        m_Image->SetSprite(icons->GetResourceIcon(type));
}

void GUIResources::SetResources(const OneResource& resource, const PlayerInfo* player, bool checkEnough)
{
    SetResources(resource.m_Type, resource.Amount(), player, checkEnough);
}

void GUIResources::ApplyMonsterInfo(const std::string& monsterName, int grade)
{
    // Uses this object's own widgets and a count of 1, which leaves the count out of the text.
    ApplyMonsterInfo(monsterName, grade, m_Image.Get(), m_Amount.Get(), 1);
}

void GUIResources::ApplyMonsterInfo(const std::string& monsterName, int grade, Engine::UiImage* image,
                                    Engine::Text* text, int count)
{
    // An unknown name returns before either widget is touched.
    const Monster* monster = MonstersManager::GetMonsterByName(monsterName);
    if (!monster)
        return;
    // Grade 0 stands for "not given" and is replaced by the natural grade: for a natural grade of
    // 3, grade 0 shows 3★ and grade 5 shows 5★.
    const int shownGrade = grade == 0 ? monster->GetNaturalGrade() : grade;
    if (image)
        if (const MonstersIconDataBase* icons = MonstersIconDataBase::Instance())
            image->SetSprite(icons->GetMonsterSprite(monster->GetParams().AssetName));
    if (!text)
        return;
    // Pictures and names are the species', which every element of it shares.
    const std::string name = Game::LocalizeHelper::GetLocalizedMonsterName(monster->GetParams().AssetName);
    // The count is written only when it is not 1: grade 5 gives "5★ Name" for one and "5★ Name x3"
    // for three.
    text->SetText(count == 1 ? Game::FormatText("{0}★ {1}", {shownGrade, name})
                             : Game::FormatText("{0}★ {1} x{2}", {shownGrade, name, count}));
}

void GUIResources::ApplyItemInfo(const Item& item, Engine::UiImage* image, Engine::Text* text)
{
    // The drop type picks the branch and the dynamic_cast confirms the concrete class. If the two
    // disagree, the cast gives null and the widgets stay unchanged.
    switch (item.m_ItemType)
    {
    case DropType::Monster:
        if (const auto* monster = dynamic_cast<const DungeonMonster*>(&item))
            ApplyMonsterInfo(monster->m_Name, monster->m_Grade, image, text, 1);
        return;
    case DropType::Rune:
        if (const auto* runes = dynamic_cast<const ItemRunes*>(&item))
        {
            // The icon lookup needs the stored type as a RuneType, while the name lookup below
            // takes the stored value as it is.
            if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance(); icons && image)
                image->SetSprite(icons->GetRuneIcon(static_cast<RuneType>(runes->m_RuneType)));
            if (text)
                text->SetText(Game::FormatText("{2} \"{0}\" x{1}",
                                               {Game::LocalizeHelper::GetRuneNameLocalization(runes->m_RuneType),
                                                runes->m_Count, Game::LocalizeHelper::LocalizeString("Rune")}));
        }
        return;
    case DropType::Event:
        if (const auto* event = dynamic_cast<const ItemEvent*>(&item))
        {
            IGuiHost* host = IGuiHost::Current();
            // The picture needs the whole chain of host, player, events manager and event entry. A
            // null at any link skips it, but the text below is still set.
            const PlayerInfo* player = host ? host->GetPlayerInfo() : nullptr;
            const Game::Events::GameEventsManager* events = player ? player->GetHost().GetGameEventsManager() : nullptr;
            if (const Game::Events::GameEventInfo* info = events ? events->GetEventByName(event->m_EventName) : nullptr;
                info && image)
                image->SetSprite(info->GetIconSprite(EventIcons{}));
            // The event's name serves as its localization key as well.
            if (text)
                text->SetText(Game::LocalizeHelper::LocalizeString(event->m_EventName));
        }
        return;
    // Other drop types have no display here and leave both widgets alone.
    default:
        return;
    }
}

} // namespace RUI
