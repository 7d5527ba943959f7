/*
 * Looks up a buff's named parameters, each a number or a text. The getters go through Find and
 * check which type the variant holds before reading it, so a missing name and a value of the wrong
 * kind end in the same fallback.
 */
#include "battle/skills/BuffMeta.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"

#include <fmt/format.h>

// Scans from the front, so the first of two equal names wins. The result points into Params and is
// invalid once that vector changes.
const BuffMeta::Value* BuffMeta::Find(const std::string& name) const
{
    for (const auto& [key, value] : Params)
        if (key == name)
            return &value;
    return nullptr;
}

int BuffMeta::GetInt(const std::string& name) const
{
    const Value* value = Find(name);
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    return value && std::holds_alternative<float>(*value) ? static_cast<int>(std::get<float>(*value)) : 0;
}

float BuffMeta::GetFloat(const std::string& name, float defaultValue) const
{
    const Value* value = Find(name);
    return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : defaultValue;
}

std::optional<std::string> BuffMeta::GetParam(const std::string& name) const
{
    const Value* value = Find(name);
    if (value && std::holds_alternative<std::string>(*value))
        return std::get<std::string>(*value);
    return std::nullopt;
}

void BuffMeta::Print() const
{
    Engine::Log::Warning("====={}=====", Game::Utils::ToStringCached(BufType));
    for (const auto& [key, value] : Params)
        Engine::Log::Warning("{} => {}", key,
                             std::holds_alternative<float>(value) ? fmt::format("{}", std::get<float>(value))
                                                                  : std::get<std::string>(value));
    Engine::Log::Warning("==========");
}
