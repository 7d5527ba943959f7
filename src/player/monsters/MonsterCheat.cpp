/*
 * Copies a monster's values into text fields and applies the edited text back to it. The monster
 * is held by plain pointer, so it must outlive its display here or be replaced through
 * ShowMonster.
 */
#include "player/monsters/MonsterCheat.h"

#include "engine/core/Log.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace
{

// The whole text must be a number: "12a", an empty field and a value too large for int all fail.
std::optional<int> Parse(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end)
    {
        Engine::Log::Error("Can't parse: {}", text);
        return std::nullopt;
    }
    return value;
}

} // namespace

void MonsterCheat::ShowMonster(MyMonster* monster)
{
    m_Monster = monster;
    if (!monster)
    {
        m_Fields = {};
        return;
    }
    m_Fields.Grade = std::to_string(monster->GetGrade());
    m_Fields.Level = std::to_string(monster->GetLevel());
    m_Fields.Experience = std::to_string(monster->GetExperience());
    m_Fields.Quality = std::to_string(monster->IsAwakened() ? 1 : 0);
}

void MonsterCheat::Apply()
{
    if (!m_Monster)
        return;
    // Grade goes first and level second, because the experience limit below is looked up from
    // both.
    if (const auto grade = Parse(m_Fields.Grade))
        m_Monster->ChangeMonsterGrade(std::clamp(*grade, 1, 6));
    if (const auto level = Parse(m_Fields.Level))
        m_Monster->ChangeMonsterLevel(std::clamp(*level, 1, m_Monster->GetMaxLevel()));
    if (const auto experience = Parse(m_Fields.Experience))
    {
        const int top = MonstersManager::GetExpForTheNextLevel(m_Monster->GetGrade(), m_Monster->GetLevel());
        // With 120 held, 50 typed and a limit of 400, this adds -70.
        m_Monster->AddExperience(std::clamp(*experience, 0, std::max(top, 0)) - m_Monster->GetExperience(), true);
    }
    if (const auto quality = Parse(m_Fields.Quality))
        m_Monster->ChangeQuality(*quality != 0 ? GeneralQuality::Epic : GeneralQuality::Common);
    ShowMonster(m_Monster);
}
