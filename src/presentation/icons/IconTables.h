#pragma once

// The four icon tables: data assets of which exactly one each is loaded with the game, mapping names to pictures.
// The general table answers a miss with its "Default" picture, the others with nothing.

#include "foundation/assets/ScriptableObjectSingleton.h"
#include "foundation/assets/SerializedDictionary.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{
struct Sprite;
class Material;
} // namespace Engine

enum class ElementType : int;
enum class ResourceType : int;
enum class RuneType : int;

using SpritePtr = std::shared_ptr<Engine::Sprite>;
using MaterialPtr = std::shared_ptr<Engine::Material>;

/// Gesture pictures and every other small picture asked for by name.
class GesturesIconDataBase : public Caldmoor::Utilities::ScriptableObjectSingleton<GesturesIconDataBase>
{
public:
    using BageImages = SerializedDictionary<std::string, SpritePtr>;
    BageImages m_GesturesImages;

    /// The entry of name, or the "Default" entry, looked up once and kept. A table without "Default" answers null.
    SpritePtr GetGestureSprite(const std::string& name);
    /// "Rune_" + the set's name.
    SpritePtr GetRuneIcon(RuneType type);

private:
    SpritePtr m_DefaultSprite;
};

/// Resource and element pictures; an element and its stone share a key.
class ResourceIconDataBase : public Caldmoor::Utilities::ScriptableObjectSingleton<ResourceIconDataBase>
{
public:
    using ResourceImages = SerializedDictionary<std::string, SpritePtr>;
    ResourceImages m_ResourceImages;

    SpritePtr GetIcon(const std::string& type) const;
    SpritePtr GetResourceIcon(ResourceType type) const;
    /// "Elem_" + the element's name.
    SpritePtr GetElementIcon(ElementType elementType) const;
};

/// Skill icons by the skill's icon name.
class SpellsIconDataBase : public Caldmoor::Utilities::ScriptableObjectSingleton<SpellsIconDataBase>
{
public:
    using BageImages = SerializedDictionary<std::string, SpritePtr>;
    BageImages m_SpellIcons;

    /// Null for no name, silently.
    SpritePtr GetSpellIcon(const std::string* spellName) const;
    SpritePtr GetSpellIcon(const std::string& spellName) const { return GetSpellIcon(&spellName); }
};

/// Monster badges and materials by asset name.
class MonstersIconDataBase : public Caldmoor::Utilities::ScriptableObjectSingleton<MonstersIconDataBase>
{
public:
    using BageImages = SerializedDictionary<std::string, SpritePtr>;
    using BageMaterial = SerializedDictionary<std::string, MaterialPtr>;
    BageImages m_MonsterImages;
    BageMaterial m_MonsterMaterial;

    SpritePtr GetMonsterSprite(const std::string& monsterName) const;
    MaterialPtr GetMonsterMaterial(const std::string& monsterName) const;
    void Fill(const BageImages& imgs, const BageMaterial& mats);
};
