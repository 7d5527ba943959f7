/*
 * Converts the "Grades" JSON object into a GradesMeta and back, and logs it. Two constant tables
 * pair JSON keys with struct members; reading, writing and logging the plain numbers all run over
 * them, so one new row serves all three. Read takes the sections in turn and throws at the first
 * wrong value, so a caller gets a whole object or none. A missing "koeffs" or "levels" stays an
 * empty optional, while missing general numbers keep their zeros.
 */
#include "player/monsters/GradesMeta.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumHelper.h"
#include "player/monsters/ListJson.h"

#include <charconv>

namespace Game::Models
{

using namespace ListJson;
using Game::Utils::EnumHelper;
using Game::Utils::ToStringCached;

namespace
{

// Member keys of "general", in one table for reading and writing.
struct GeneralKey
{
    const char* key;
    // Exactly one of the two member pointers is set in a row. The loops test intMember and
    // otherwise go through floatMember, so a row with both null would dereference a null member
    // pointer.
    int GradesGeneralInfo::*intMember;
    float GradesGeneralInfo::*floatMember;
};
constexpr GeneralKey GENERAL_KEYS[] = {
    {"awakening", &GradesGeneralInfo::Awakening, nullptr},
    {"totalBase", &GradesGeneralInfo::TotalBase, nullptr},
    {"totalNatGrade", &GradesGeneralInfo::TotalNatGrade, nullptr},
    {"hpKoef", &GradesGeneralInfo::HpKoef, nullptr},
    {"es_default", nullptr, &GradesGeneralInfo::ExperienceScale_Default},
    {"es_idle", nullptr, &GradesGeneralInfo::ExperienceScale_Idle},
    {"es_offline", nullptr, &GradesGeneralInfo::ExperienceScale_Offline},
    {"es_boss", nullptr, &GradesGeneralInfo::ExperienceScale_Boss},
    {"es_global", nullptr, &GradesGeneralInfo::ExperienceScale_Global},
    {"es_player", nullptr, &GradesGeneralInfo::ExperienceScale_Player},
    {"es_powerup", nullptr, &GradesGeneralInfo::ExperienceScale_PowerUp},
    {"es_story", nullptr, &GradesGeneralInfo::ExperienceScale_Story},
    {"max_offline", &GradesGeneralInfo::MaxOfflineMatches, nullptr},
    {"offlineMatchDuration", &GradesGeneralInfo::OfflineMatchDuration, nullptr},
    {"magic_min", nullptr, &GradesGeneralInfo::Magic_Min},
    {"magic_max", nullptr, &GradesGeneralInfo::Magic_Max},
    {"exp_a", nullptr, &GradesGeneralInfo::Exp_A},
    {"exp_b", nullptr, &GradesGeneralInfo::Exp_B},
    {"exp_c", nullptr, &GradesGeneralInfo::Exp_C},
};

struct LevelKey
{
    const char* key;
    int GradeLevelInfo::*intMember;
    float GradeLevelInfo::*floatMember;
};
// "awake" has no row here because it is an array; ReadLevel and Write handle it separately.
constexpr LevelKey LEVEL_KEYS[] = {
    {"nextPrev", nullptr, &GradeLevelInfo::NextPrev},
    {"maxMin", nullptr, &GradeLevelInfo::MaxMin},
    {"maxLevel", &GradeLevelInfo::MaxLevel, nullptr},
    {"MonstersToEvolve", &GradeLevelInfo::MonstersToEvolve, nullptr},
    {"exp_a", nullptr, &GradeLevelInfo::Exp_A},
    {"exp_b", nullptr, &GradeLevelInfo::Exp_B},
    {"exp_c", nullptr, &GradeLevelInfo::Exp_C},
    {"exp_mon_min", &GradeLevelInfo::Exp_For_PowerUp_Level_1, nullptr},
    {"exp_mon_max", &GradeLevelInfo::Exp_For_PowerUp_Level_Max, nullptr},
    {"exp_kill_min", &GradeLevelInfo::Exp_For_Kill_Level_1, nullptr},
    {"exp_kill_max", &GradeLevelInfo::Exp_For_Kill_Level_Max, nullptr},
    {"evolve", &GradeLevelInfo::Price_Evolve, nullptr},
    {"powerup", &GradeLevelInfo::Price_PowerUp, nullptr},
};

// The type of the chosen member selects the ReadMember overload: an int member refuses 1.5, a
// float member accepts both 1 and 1.5. A key that is missing or null leaves the member as it was.
template <class Record, class Key, std::size_t N>
void ReadKeys(const JsonValue& object, Record& record, const Key (&keys)[N])
{
    for (const Key& key : keys)
        if (key.intMember)
            ReadMember(object, key.key, record.*key.intMember);
        else
            ReadMember(object, key.key, record.*key.floatMember);
}

// Writes every row, zeros included, so the result no longer shows which keys the list had left
// out.
template <class Record, class Key, std::size_t N>
JsonValue WriteKeys(const Record& record, const Key (&keys)[N])
{
    JsonValue object = JsonValue::object();
    for (const Key& key : keys)
        if (key.intMember)
            object[key.key] = record.*key.intMember;
        else
            object[key.key] = record.*key.floatMember;
    return object;
}

GradeLevelInfo ReadLevel(const JsonValue& object)
{
    GradeLevelInfo info;
    ReadKeys(object, info, LEVEL_KEYS);
    if (const JsonValue* awake = Member(object, "awake"))
    {
        if (!awake->is_array())
            throw std::runtime_error("\"awake\" is no array");
        // Set before the loop, so an empty array gives a present but empty vector, while a missing
        // or null "awake" leaves the optional empty.
        info.Awake.emplace();
        for (const JsonValue& row : *awake)
        {
            GradeLevelInfo::GradeLevelAwakeInfo price;
            ReadMember(row, "p_s_elem", price.PriceStoneElement);
            ReadMember(row, "p_s_magic", price.PriceStoneMagic);
            info.Awake->push_back(price);
        }
    }
    return info;
}

// from_chars stops at the first character that does not fit, so the end is compared too: "3a"
// stops after the 3 and is refused. Leading zeros pass, so "3" and "03" both give grade 3.
int ParseGradeKey(const std::string& key)
{
    int grade = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), grade);
    if (error != std::errc() || end != key.data() + key.size() || key.empty())
        throw std::runtime_error("grade key \"" + key + "\" is no whole number");
    return grade;
}

} // namespace

// A stored 0 and a missing entry look the same here; Has tells them apart.
int GradeMobTypeKoeffsInfo::GetValue(Characteristic ch) const
{
    const auto it = Koeffs.find(ch);
    return it == Koeffs.end() ? 0 : it->second;
}

const GradeMobTypeKoeffsInfo* GradesKoeffsInfo::GetKoeffs(MobType type) const
{
    const auto it = MobTypes.find(type);
    return it == MobTypes.end() ? nullptr : &it->second;
}

// The argument is a grade, matched against the first half of each pair. The result points into the
// vector, so adding entries to Levels can invalidate it.
const GradeLevelInfo* GradesLevelsInfo::GetLevelInfo(int level) const
{
    for (const auto& [grade, info] : Levels)
        if (grade == level)
            return &info;
    return nullptr;
}

std::shared_ptr<const GradesMeta> GradesMeta::Read(const JsonValue& value)
{
    if (!value.is_object())
        throw std::runtime_error("the grades list is no object");
    auto meta = std::make_shared<GradesMeta>();
    if (const JsonValue* general = Object(value, "general"))
        ReadKeys(*general, meta->GeneralInfo, GENERAL_KEYS);

    if (const JsonValue* koeffs = Object(value, "koeffs"))
    {
        std::map<MobType, GradeMobTypeKoeffsInfo> mobTypes;
        for (const auto& [mobName, inner] : koeffs->items())
        {
            if (!inner.is_object())
                throw std::runtime_error("coefficients of \"" + mobName + "\" are no object");
            std::map<Characteristic, int> values;
            for (const auto& [chName, number] : inner.items())
            {
                // Starts at 0 for each name: a null value leaves it there and the entry is still
                // stored, so Has reports the characteristic as present.
                int amount = 0;
                ReadMember(inner, chName.c_str(), amount);
                // A later name that parses to the same value replaces the earlier one.
                values[EnumHelper::ParseEnum<Characteristic>(chName)] = amount;
            }
            // Replaces the whole table of a mob type met before; the two are not merged.
            mobTypes[EnumHelper::ParseEnum<MobType>(mobName)] = GradeMobTypeKoeffsInfo(std::move(values));
        }
        meta->KoeffsInfo.emplace(std::move(mobTypes));
    }

    if (const JsonValue* levels = Object(value, "levels"))
    {
        GradesLevelsInfo info;
        for (const auto& [key, level] : levels->items())
        {
            const int grade = ParseGradeKey(key);
            if (!level.is_object())
                throw std::runtime_error("grade \"" + key + "\" is no object");
            GradeLevelInfo read = ReadLevel(level);
            // Levels is a vector, so a repeated grade has to be searched for. With the keys "3"
            // and "03" the second overwrites the values of the first but keeps its position, which
            // leaves one entry for GetLevelInfo to find. The loop copies the record; it is moved
            // only when no entry matched.
            bool replaced = false;
            for (auto& [existing, existingInfo] : info.Levels)
                if (existing == grade)
                {
                    existingInfo = read;
                    replaced = true;
                }
            if (!replaced)
                info.Levels.emplace_back(grade, std::move(read));
        }
        meta->LevelsInfo = std::move(info);
    }
    return meta;
}

// An empty optional leaves its key out, so reading the result gives an empty optional again.
JsonValue GradesMeta::Write() const
{
    JsonValue root = JsonValue::object();
    root["general"] = WriteKeys(GeneralInfo, GENERAL_KEYS);
    if (KoeffsInfo)
    {
        JsonValue koeffs = JsonValue::object();
        for (const auto& [type, inner] : KoeffsInfo->MobTypes)
        {
            JsonValue values = JsonValue::object();
            for (const auto& [ch, amount] : inner.Koeffs)
                values[ToStringCached(ch)] = amount;
            koeffs[ToStringCached(type)] = std::move(values);
        }
        root["koeffs"] = std::move(koeffs);
    }
    if (LevelsInfo)
    {
        JsonValue levels = JsonValue::object();
        for (const auto& [grade, info] : LevelsInfo->Levels)
        {
            JsonValue level = WriteKeys(info, LEVEL_KEYS);
            if (info.Awake)
            {
                // Created as an array so that a list without rows is written as []. A default
                // JsonValue would be null, which Read takes for a missing key.
                JsonValue rows = JsonValue::array();
                for (const auto& row : *info.Awake)
                    rows.push_back({{"p_s_elem", row.PriceStoneElement}, {"p_s_magic", row.PriceStoneMagic}});
                level["awake"] = std::move(rows);
            }
            // The key is rebuilt from the number, so a grade read from "03" is written as "3".
            levels[std::to_string(grade)] = std::move(level);
        }
        root["levels"] = std::move(levels);
    }
    return root;
}

void GradesGeneralInfo::Print() const
{
    Engine::Log::Info("Grades general: {}", WriteKeys(*this, GENERAL_KEYS).dump());
}

void GradeMobTypeKoeffsInfo::Print() const
{
    for (const auto& [ch, amount] : Koeffs)
        Engine::Log::Info("  {} = {}", ToStringCached(ch), amount);
}

void GradesKoeffsInfo::Print() const
{
    for (const auto& [type, inner] : MobTypes)
    {
        Engine::Log::Info("Grades koeffs of {}:", ToStringCached(type));
        inner.Print();
    }
}

std::string GradeLevelInfo::GradeLevelAwakeInfo::MyToString() const
{
    return "elem " + std::to_string(PriceStoneElement) + ", magic " + std::to_string(PriceStoneMagic);
}

// The JSON line covers only the rows of LEVEL_KEYS, so the awakening prices are logged after it.
void GradeLevelInfo::Print() const
{
    Engine::Log::Info("Grade level: {}", WriteKeys(*this, LEVEL_KEYS).dump());
    if (Awake)
        for (const auto& row : *Awake)
            Engine::Log::Info("  awake: {}", row.MyToString());
}

void GradesLevelsInfo::Print() const
{
    for (const auto& [grade, info] : Levels)
    {
        Engine::Log::Info("Grade {}:", grade);
        info.Print();
    }
}

void GradesMeta::Print() const
{
    GeneralInfo.Print();
    if (KoeffsInfo)
        KoeffsInfo->Print();
    if (LevelsInfo)
        LevelsInfo->Print();
}

} // namespace Game::Models
