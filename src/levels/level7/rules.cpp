// Level 7's use rules, in the order hitobject tests them. Each rule changes its clip, then sets
// its flag (useS unless it names another), then consumes its item.
#include "levels/level7/room.h"

#include <string>

#include "engine/toolkit/object_clip.h"

namespace levels::l7 {

namespace {

using engine::ad;
using engine::go;
using engine::UseRule;

// Item 9 + k fills socket d(k + 1) and sets use(7 + k); the fifth filled socket requests an
// advert and brings out the symbol board (frame 2).
UseRule socket(int item) {
  const int k = item - 9;
  const std::string flag = "use" + std::to_string(7 + k);
  return {.items = {item},
          .spot = 7,
          .then = {engine::set(flag),
                   engine::call([k](engine::RoomBase& r) {
                     engine::setAlphaAt(&r, "place7.d" + std::to_string(k + 1), 1);
                     for (int u = 7; u <= 11; ++u)
                       if (!r.flag("use" + std::to_string(u))) return;
                     engine::run(r, {go("place7", 2), ad()});
                   })},
          .view = "zoom21",
          .flag = flag};
}

}  // namespace

std::vector<UseRule> rules() {
  return {
      {.items = {5}, .spot = 1, .then = {go("place1", 2)}, .view = "zoom6"},
      {.items = {3}, .spot = 2, .then = {go("place1", 5)}, .view = "zoom6"},
      {.items = {4}, .spot = 3, .then = {go("place3", 2), ad()}, .view = "zoom11"},
      {.items = {6}, .spot = 4, .then = {go("place4", 2)}, .view = "zoom15"},
      {.items = {7, 8}, .spot = 5, .then = {go("place5", 2)}, .view = "zoom23"},
      {.items = {7, 8}, .spot = 6, .then = {go("place5", 3)}, .view = "zoom23"},
      socket(9),
      socket(10),
      socket(11),
      socket(12),
      socket(13),
  };
}

}  // namespace levels::l7
