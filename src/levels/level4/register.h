// The levels library finds each room's registration here.
#pragma once
#include "levels/level4/register_level4.h"
