#pragma once

#include <string>

/// The game's rounding rule, whole-percent rolls on the seeded generator and a few small formulas.
class HelpMethods
{
public:
    /// v + 0.5 with the fraction dropped toward zero: halves round up from -0.5 on, Round(-1.2) is 0.
    static int Round(float v);
    /// v x 100 + 0.5 with the fraction dropped: a fraction as whole percent.
    static int RoundPercentage(float v);
    /// 0..99 from the seeded generator; advances its shared sequence.
    static int GetRandom();
    /// GetRandom() < chance: 0 never, 100 always.
    static bool CheckProbability(int chance);
    static bool IsEqual(float v1, float v2);
    /// damage changed by koef percent, rounded as the game rounds.
    static void ChangeDamageWithKoef(int& damage, int koef);
    /// The height at `time` of a jump lasting t under the factor g; 0 at both ends.
    static float GetHeightForParabolicMove(float g, float t, float time);
    /// The number with group separators and no decimals, as "12,345".
    static std::string GetStringWithCommas(int value);
    /// True when the engine's uniform draw in [0, 1] is at most chance.
    static bool CanAnimateCamera(float chance);
};
