/*
 * Holds the plain values that the Basic converter's ReadConstants fills from the "common" node and
 * BasicParams::Constants() hands out read-only. The zero initialisers matter before the first
 * install, when BasicParams::Meta() returns a default-built list.
 */
#pragma once

#include <string>

/// The balance list's numeric constants; 0 or empty where the list gives none. Aliased as
/// BasicParams::GameConstants.
struct GameConstants
{
    int m_EnergyDefaultRecoverTime = 0;
    int m_ArenaEnergyDefaultRecoverTime = 0;
    int CriticalRateIncreaseOfAdvantage = 0;
    int DamageChangeOfDisadvantage = 0;
    int MinimumResistance = 0;
    // Read from "energy_speed"; several keys differ from their field names, so look in the tables
    // of ReadConstants for the pairing.
    float EnergyKoeffFromSpeed = 0.0f;
    float m_Buff_ATK_Scale = 0.0f;
    float m_Buff_DEF_Scale = 0.0f;
    float m_Buff_SPD_Scale = 0.0f;
    float m_Buff_CRIR_Scale = 0.0f;
    float m_Buff_m_Buff_CRI_Resist_Scale = 0.0f;
    float m_Buff_Heal_Scale = 0.0f;
    float m_Buff_Reflect_Scale = 0.0f;
    float m_Buff_DMG_Scale = 0.0f;
    float m_Buff_Weak_Scale = 0.0f;
    float m_Buff_Crush_Scale = 0.0f;
    float m_DMG_Attack = 0.0f;
    float m_DMG_Super = 0.0f;
    float m_DMG_In = 0.0f;
    float m_DMG_Out = 0.0f;
    float m_SpeedScale = 0.0f;
    float m_EnergyScale = 0.0f;
    float m_DefeatExpScale = 0.0f;
    int m_EnergyBase = 0;
    int m_EnergyPerLevel = 0;
    int m_MaxArenaEnergy = 0;
    // The one text among the numbers, read from "discord" outside those tables.
    std::string m_DiscordLink;
    float m_Heal_After_Wave = 0.0f;
    float m_DamageEnergyRestore = 0.0f;
    int m_ChangeNamePrice = 0;
    int m_ArenaWinPoints = 0;
    int m_ArenaLosePoints = 0;
    int m_ArenaDrawPoints = 0;
    int m_MatchTime = 0;
    int m_ArenaWinRating = 0;
    int m_ArenaLoseRating = 0;
};
