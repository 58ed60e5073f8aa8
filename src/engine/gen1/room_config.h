// A first-generation room's constants and tables: the toolkit's RoomConfig, with the first
// generation's defaults.
#pragma once
#include "engine/toolkit/room_config.h"
