#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace Game::Utils::Types
{

/// An integer counter kept masked in memory as a deterrent against memory editing. Value always reads what was
/// last written; in JSON it is the bare number.
class ProtectedInt
{
public:
    ProtectedInt() : ProtectedInt(0) {}
    explicit ProtectedInt(int val) { SetValue(val); }

    int Value() const { return static_cast<int>(m_Masked ^ Mask()); }
    void SetValue(int val) { m_Masked = static_cast<std::uint32_t>(val) ^ Mask(); }

    bool operator==(const ProtectedInt& other) const { return Value() == other.Value(); }

private:
    /// Chosen once per run, so that the stored bits differ from run to run.
    static std::uint32_t Mask();
    std::uint32_t m_Masked = 0;
};

void to_json(nlohmann::ordered_json& json, const ProtectedInt& value);
/// Reads a JSON integer; anything else is a type error of the JSON library.
void from_json(const nlohmann::ordered_json& json, ProtectedInt& value);
void to_json(nlohmann::json& json, const ProtectedInt& value);
void from_json(const nlohmann::json& json, ProtectedInt& value);

} // namespace Game::Utils::Types
