#pragma once

#include "battle/gestures/GameGestureType.h"

/// The battle's short name for a gesture kind: the pool hands out Swipe and the four ticks, Locked marks an enemy's
/// ready super attack.
using GestureType = GameGestureType;
