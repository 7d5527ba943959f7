/*
 * Reads the entries of the "Monsters" list from JSON, writes them back and carries newer
 * definitions into existing ones. Read builds one MonsterMeta from the sections "koeffs" and
 * "params", and ReadMonsterMetaList calls it for each array element. Both throw on a value of the
 * wrong kind, so one bad entry refuses the whole list. Update works on an object already in use
 * and takes over only part of the newer one.
 */
#include "player/monsters/MonsterMeta.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumHelper.h"
#include "gamedata/converters/StringToListSplitConverter.h"
#include "player/monsters/ListJson.h"

namespace Game::Models
{

using namespace ListJson;
using Game::Utils::EnumHelper;
using Game::Utils::ToStringCached;

// The natural grade, awakened stats, awakening price number, drop place, attacks and scale keep
// their old values, even when the newer definition differs in them.
void MonsterParams::Update(const MonsterParams& newer)
{
    Name = newer.Name;
    ElementType = newer.ElementType;
    MobType = newer.MobType;
    AssetFolder = newer.AssetFolder;
    AssetName = newer.AssetName;
}

void MonsterMeta::Update(const MonsterMeta& newer)
{
    // The map is replaced, not merged: a characteristic the newer definition lacks is gone
    // afterwards.
    CharacteristicKoeff = newer.CharacteristicKoeff;
    Params.Update(newer.Params);
}

MonsterMeta MonsterMeta::Read(const JsonValue& entry)
{
    if (!entry.is_object())
        throw std::runtime_error("a monster entry is no object");
    MonsterMeta meta;
    if (const JsonValue* koeffs = Object(entry, "koeffs"))
        for (const auto& [name, number] : koeffs->items())
        {
            // Declared inside the loop so that a null value gives 0 and not the number of the
            // previous name.
            float value = 0;
            ReadMember(*koeffs, name.c_str(), value);
            const auto ch = EnumHelper::ParseEnum<Characteristic>(name);
            // emplace does not overwrite, so a second name that parses to the same characteristic
            // is noticed here and refused.
            if (!meta.CharacteristicKoeff.emplace(ch, value).second)
                throw std::runtime_error("characteristic \"" + name + "\" is given twice");
        }

    if (const JsonValue* params = Object(entry, "params"))
    {
        MonsterParams& p = meta.Params;
        // These defaults stand in for a missing or null key. They apply only when "params" exists;
        // without it the defaults of MonsterParams remain.
        std::string element = "Fire";
        std::string mobType = "Attack";
        ReadMember(*params, "elementType", element);
        ReadMember(*params, "mobType", mobType);
        p.ElementType = EnumHelper::ParseEnum<::ElementType>(element);
        p.MobType = EnumHelper::ParseEnum<::MobType>(mobType);
        ReadMember(*params, "name", p.Name);
        ReadMember(*params, "awk_hp", p.m_AwakenedHP);
        ReadMember(*params, "awk_atk", p.m_AwakenedATK);
        ReadMember(*params, "awk_def", p.m_AwakenedDEF);
        ReadMember(*params, "naturalGrade", p.m_NaturalGrade);
        ReadMember(*params, "p_awake", p.m_AwakePriceNumber);
        ReadMember(*params, "drop", p.m_DropPlace);
        ReadMember(*params, "assetFolder", p.AssetFolder);
        ReadMember(*params, "assetName", p.AssetName);
        // Fetched with Member because the text has to go through the list converter; the kind is
        // checked before the converter sees it. Without the key, Attacks stays as constructed.
        if (const JsonValue* attacks = Member(*params, "attacks"))
        {
            if (!attacks->is_string())
                throw std::runtime_error("\"attacks\" is no text");
            p.Attacks = Game::Utils::Json::Converters::StringToListSplitConverter::ReadJson(*attacks);
        }
        ReadMember(*params, "scale", p.m_Scale);
    }
    return meta;
}

// Both sections are written even if the entry that was read had neither, so defaults become
// explicit values in the output.
JsonValue MonsterMeta::Write() const
{
    JsonValue koeffs = JsonValue::object();
    for (const auto& [ch, value] : CharacteristicKoeff)
        koeffs[ToStringCached(ch)] = value;
    const MonsterParams& p = Params;
    JsonValue params = {{"elementType", ToStringCached(p.ElementType)},
                        {"mobType", ToStringCached(p.MobType)},
                        {"name", p.Name},
                        {"awk_hp", p.m_AwakenedHP},
                        {"awk_atk", p.m_AwakenedATK},
                        {"awk_def", p.m_AwakenedDEF},
                        {"naturalGrade", p.m_NaturalGrade},
                        {"p_awake", p.m_AwakePriceNumber},
                        {"drop", p.m_DropPlace},
                        {"assetFolder", p.AssetFolder},
                        {"assetName", p.AssetName},
                        {"attacks", Game::Utils::Json::Converters::StringToListSplitConverter::WriteJson(p.Attacks)},
                        {"scale", p.m_Scale}};
    return {{"koeffs", std::move(koeffs)}, {"params", std::move(params)}};
}

void MonsterParams::Print() const
{
    Engine::Log::Info("Monster {}: {} {} grade {} drop {}", Name, ToStringCached(ElementType), ToStringCached(MobType),
                      m_NaturalGrade, m_DropPlace);
}

void MonsterMeta::Print() const
{
    Engine::Log::Info("{}", Write().dump());
}

// Keeps the order of the array. An empty array gives an empty list, not an error.
std::shared_ptr<const MonsterMetaList> ReadMonsterMetaList(const JsonValue& value)
{
    if (!value.is_array())
        throw std::runtime_error("the monsters list is no array");
    auto list = std::make_shared<MonsterMetaList>();
    list->reserve(value.size());
    for (const JsonValue& entry : value)
        list->push_back(MonsterMeta::Read(entry));
    return list;
}

} // namespace Game::Models
