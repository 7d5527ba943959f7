#include "player/dungeons/DropRules.h"

DropRules::ScaleMonsterRule DropRules::ScaleMonster;
DropRules::GiveMonsterRule DropRules::GiveMonster;
DropRules::GenerateRuneRule DropRules::GenerateRune;
DropRules::RuneSetNameRule DropRules::RuneSetName;
