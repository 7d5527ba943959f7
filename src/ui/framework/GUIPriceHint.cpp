/*
 * Fills the two labels of a price hint from the type of a resource: its localized name and, for
 * element resources, the place where they drop. The amount in the price plays no part. Each call
 * rewrites both labels where they are bound, so a reused hint carries nothing over.
 */
#include "ui/framework/GUIPriceHint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "foundation/util/StringBuffer.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/Price.h"

ORV_REGISTER_COMPONENT_AS(RUI::GUIPriceHint, "GUIPriceHint");

namespace RUI
{

void GUIPriceHint::SetPrice(const OneResource& price)
{
    using Game::LocalizeHelper;
    // The text of the enum value is the key for both the name and the keeper line.
    const std::string& name = Game::Utils::Strings::StringBuffer::GetStringFromEnum(price.m_Type);
    if (m_PriceName)
        m_PriceName->SetText(LocalizeHelper::GetElementName(name));
    if (!m_PriceLocation)
        return;
    // A pooled hint may have shown a stone before: other resources get an empty second line.
    if (!PlayerInfo::IsElementResource(price.m_Type))
    {
        m_PriceLocation->SetText("");
        return;
    }
    // The text is built in two steps: the resource's name goes into the "KeeperOf" pattern, and
    // that result becomes the second line under "DropsFrom".
    const std::string keeper =
        Game::FormatText(LocalizeHelper::LocalizeString("KeeperOf"), {LocalizeHelper::LocalizeResources(name)});
    m_PriceLocation->SetText(Game::FormatText("{0}\n{1}", {LocalizeHelper::LocalizeString("DropsFrom"), keeper}));
}

void GUIPriceHint::VisitFields(Engine::FieldVisitor& visitor)
{
    PrefabObjectUI::VisitFields(visitor);
    visitor.Ref("m_PriceName", m_PriceName);
    visitor.Ref("m_PriceLocation", m_PriceLocation);
}

} // namespace RUI
