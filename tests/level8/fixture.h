// Level 8's room on its art, with the room test kit's stand-in shell (also counting the level
// clocks cancelled) and verbs.
#pragma once
#include <memory>
#include <string>

#include "levels/level8/register.h"
#include "levels/level8/room.h"
#include "rooms/kit.h"

namespace level8test {

struct Shell : roomkit::StandInShell {
  int stops = 0;
  void stopClock(int level) override {
    ++stops;
    levels.push_back(-level);
  }
};

struct Level8 : roomkit::RoomTest<levels::level8> {
  std::shared_ptr<Shell> shell8 = std::make_shared<Shell>();

  Level8() : RoomTest(roomkit::levelArt(8), "level8", levels::registerLevel8) {
    shell = shell8;
    engine::setShellPort(shell8);
    renew();
  }

  stage::DisplayObject* icon(int n) const { return room->icon(n); }
  // A click (press and release on the same target) on the object at `path`.
  void click(std::string_view path) {
    auto* c = at(path);
    ASSERT_NE(c, nullptr) << path;
    stage::Event e{stage::Ev::Click, c, c};
    c->fire(e);
    flush();
  }
  // A tap on a spot of the view shown with nothing selected.
  void tapSpot(std::string_view path) {
    auto* s = at(path);
    ASSERT_NE(s, nullptr) << path;
    stage::Event e{stage::Ev::PointerDown, s, s};
    s->fire(e);
    flush();
  }
};

}  // namespace level8test
