/*
 * Turns a kind name into its fire form: "Golem_Big_Water" gives "Golem_Big_Fire", "Golem" gives
 * "Golem_Fire".
 */
#include "player/profile/MonsterNames.h"

std::string ReplaceNameWithFire(const std::string& name)
{
    if (name.find("_Fire") != std::string::npos || name.find("_Tut") != std::string::npos)
        return name;
    const auto cut = name.rfind('_');
    return (cut == std::string::npos ? name : name.substr(0, cut)) + "_Fire";
}
