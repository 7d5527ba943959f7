#pragma once

#include "ui/framework/PrefabObjectUI.h"

#include <string>

class Item;
class OneResource;
class PlayerInfo;
enum class ResourceType : int;

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

/// A resource tile: an icon with an amount, or a rewarded monster with its grade and name. Pooled in reward
/// lists and placed directly in the result and store layouts.
class GUIResources final : public PrefabObjectUI
{
public:
    /// The amount with thousands separators.
    void SetResources(int amount);
    /// Scrolls read "x" and the amount; with a player and checking asked, an amount the player lacks is red.
    void SetResources(ResourceType type, int amount, const PlayerInfo* player, bool checkEnough);
    void SetResources(const OneResource& resource, const PlayerInfo* player, bool checkEnough);
    void ApplyMonsterInfo(const std::string& monsterName, int grade);
    void SetItem(const Item& item) { ApplyItemInfo(item, m_Image.Get(), m_Amount.Get()); }

    /// A monster's badge and "{grade}★ {name}", with " x{count}" for more than one. Grade 0 is the template's
    /// natural grade; an unknown name leaves both as they are.
    static void ApplyMonsterInfo(const std::string& monsterName, int grade, Engine::UiImage* image, Engine::Text* text,
                                 int count);
    /// A reward item's picture and caption: a monster as above, a rune set's icon with
    /// "Rune \"Set\" x{count}", a timed event's icon and name. Other kinds leave both as they are.
    static void ApplyItemInfo(const Item& item, Engine::UiImage* image, Engine::Text* text);
    /// The text of an amount of a resource: "x" before scrolls.
    static std::string AmountText(ResourceType type, int amount);

    Engine::Text* Amount() const { return m_Amount.Get(); }
    Engine::UiImage* Image() const { return m_Image.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIResources"; }

private:
    Engine::Handle<Engine::Text> m_Amount;
    Engine::Handle<Engine::UiImage> m_Image;
};

} // namespace RUI
