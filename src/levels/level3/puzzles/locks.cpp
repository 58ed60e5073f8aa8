// Level 3's five code-wheel locks: one dial lock, five rows. Each wheel turns one symbol on per
// tap and wraps from its last symbol to its first.
#include "levels/level3/puzzles/puzzles.h"

namespace levels::l3 {

namespace locks {

using engine::go;
using engine::release;
using engine::set;
using engine::view;

// The bookshelf's copy on the room view is a second bookshelf: solved there, the shelf of
// "zoom10" is not on the view shown and catches up from open1 when next entered.
const Lock bookshelf{{.answer = {6, 10, 3, 7, 1, 5, 8, 2, 9, 4}, .last = 10, .solvedFlag = "open1"},
                     {set("open1"), go("bookself", 2)}};
const Lock paper{{.answer = {3, 1, 5, 1, 2, 3}, .last = 5, .gate = "open3"},
                 {set("open4"), release(1), go("puzpaper", 2)}};
const Lock redBox{{.answer = {5, 1, 2, 3, 4, 6}, .last = 6, .gate = "vt2"},
                  {set("open10"), view("zoom20")}};
const Lock innerBox{{.answer = {6, 2, 1, 10}, .last = 10, .gate = "open30"},
                    {set("open26"), release(3), view("zoom28")}};
const Lock greenBox{{.answer = {3, 2, 4, 3}, .last = 10, .gate = "vt"},
                    {set("open35"), release(6), view("zoom46")}};

}  // namespace locks

void Bookshelf::frames() {
  DialLock::frames();
  frame(2, [this] { offer("thing1"); });
}

}  // namespace levels::l3
