// Level 3's use rules, in the order hitobject tests them, and the parts check of panel2.
#pragma once
#include <vector>

#include "engine/room.h"

namespace levels::l3 {

std::vector<engine::UseRule> useRules();
// fun1: once the five parts ct1 to ct5 are fitted, panel2 shows item 18 and an advert is asked.
void fun1(engine::Room& room);

}  // namespace levels::l3
