/*
 * Answers picture requests by forwarding them to whichever icon table is loaded, and gives null
 * while that table is absent. A miss in a loaded table follows that table's own rule.
 */
#include "presentation/icons/EventIcons.h"

#include "presentation/icons/IconTables.h"

EventIcons::SpritePtr EventIcons::GetGestureSprite(const std::string& name) const
{
    GesturesIconDataBase* table = GesturesIconDataBase::Instance();
    return table ? table->GetGestureSprite(name) : nullptr;
}

EventIcons::SpritePtr EventIcons::GetIcon(const std::string& name) const
{
    const ResourceIconDataBase* table = ResourceIconDataBase::Instance();
    return table ? table->GetIcon(name) : nullptr;
}
