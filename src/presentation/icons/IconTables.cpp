/*
 * Looks up pictures and materials by string key in the loaded icon tables. Enum-based requests
 * first build their key from the enum's name and then take the same path as named ones. A miss in
 * the resource and spell tables is logged, while the monster table stays silent.
 */
#include "presentation/icons/IconTables.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "foundation/util/StringBuffer.h"
#include "player/monsters/MonsterTypes.h"
#include "player/profile/ResourceType.h"
#include "player/runes/RuneTypes.h"

using Game::Utils::Strings::StringBuffer;

namespace
{

// Returns a copy of the stored pointer, or null for an unknown key, so V must be constructible
// from nullptr.
template <class V>
V Lookup(const SerializedDictionary<std::string, V>& map, const std::string& key)
{
    const V* found = map.Find(key);
    return found ? *found : nullptr;
}

} // namespace

SpritePtr GesturesIconDataBase::GetGestureSprite(const std::string& name)
{
    // An entry that exists is returned even if its pointer is null; the default stands in only for
    // unknown names.
    if (const SpritePtr* found = m_GesturesImages.Find(name))
        return *found;
    // The default is searched again on every miss until one is found, and then kept even if the
    // table changes.
    if (!m_DefaultSprite)
        m_DefaultSprite = Lookup(m_GesturesImages, "Default");
    return m_DefaultSprite;
}

SpritePtr GesturesIconDataBase::GetRuneIcon(RuneType type)
{
    return GetGestureSprite(StringBuffer::GetConcatString("Rune_", StringBuffer::GetStringFromEnum(type)));
}

SpritePtr ResourceIconDataBase::GetIcon(const std::string& type) const
{
    if (SpritePtr sprite = Lookup(m_ResourceImages, type))
        return sprite;
    Engine::Log::Info("No sprite for resource:{}", type);
    return nullptr;
}

SpritePtr ResourceIconDataBase::GetResourceIcon(ResourceType type) const
{
    return GetIcon(StringBuffer::GetStringFromEnum(type));
}

SpritePtr ResourceIconDataBase::GetElementIcon(ElementType elementType) const
{
    // Does its own look-up rather than calling GetIcon, so the message names the element and not
    // the prefixed key: Fire is sought as "Elem_Fire" but logged as Fire.
    const std::string& name = StringBuffer::GetStringFromEnum(elementType);
    if (SpritePtr sprite = Lookup(m_ResourceImages, StringBuffer::GetConcatString("Elem_", name)))
        return sprite;
    Engine::Log::Info("No sprite for Element:{}", name);
    return nullptr;
}

SpritePtr SpellsIconDataBase::GetSpellIcon(const std::string* spellName) const
{
    if (!spellName)
        return nullptr;
    if (SpritePtr sprite = Lookup(m_SpellIcons, *spellName))
        return sprite;
    Engine::Log::Info("No sprite for Gestures:{}", *spellName);
    return nullptr;
}

SpritePtr MonstersIconDataBase::GetMonsterSprite(const std::string& monsterName) const
{
    return Lookup(m_MonsterImages, monsterName);
}

MaterialPtr MonstersIconDataBase::GetMonsterMaterial(const std::string& monsterName) const
{
    return Lookup(m_MonsterMaterial, monsterName);
}

void MonstersIconDataBase::Fill(const BageImages& imgs, const BageMaterial& mats)
{
    // Replaces the old contents instead of merging. The arguments must not be this object's own
    // tables, since both are emptied before being read.
    m_MonsterImages.Clear();
    m_MonsterMaterial.Clear();
    for (const auto& [name, sprite] : imgs)
        m_MonsterImages.Add(name, sprite);
    for (const auto& [name, material] : mats)
        m_MonsterMaterial.Add(name, material);
}
