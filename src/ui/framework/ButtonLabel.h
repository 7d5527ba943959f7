#pragma once

#include <string>

namespace Engine
{
class Button;
}

namespace RUI
{

/// Puts a ready text into the first label under a button; nothing for no button or no label.
void SetButtonLabel(Engine::Button* button, const std::string& text);
/// The same with the text of a localisation key.
void SetLocalizedButtonLabel(Engine::Button* button, const std::string& key);

} // namespace RUI
