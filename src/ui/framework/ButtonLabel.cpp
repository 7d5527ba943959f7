/*
 * Captions are written through the button's own node, inactive labels included, so callers need no
 * handle to the label; a localisation key is resolved first and then takes the same path.
 */
#include "ui/framework/ButtonLabel.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"

namespace RUI
{

void SetButtonLabel(Engine::Button* button, const std::string& text)
{
    if (!button)
        return;
    if (auto* label = button->GetNode().GetComponentInChildren<Engine::Text>(true))
        label->SetText(text);
}

void SetLocalizedButtonLabel(Engine::Button* button, const std::string& key)
{
    SetButtonLabel(button, Game::LocalizeHelper::LocalizeString(key));
}

} // namespace RUI
