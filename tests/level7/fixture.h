// Level 7's room on its art, with the room test kit's stand-in shell and verbs.
#pragma once
#include <memory>
#include <string>

#include "levels/level7/puzzles/puzzles.h"
#include "levels/level7/register.h"
#include "levels/level7/room.h"
#include "rooms/kit.h"

namespace level7test {

struct Level7 : roomkit::LevelRoom<levels::level7, 7, levels::registerLevel7> {
  stage::Scheduler& sched() { return rt.sched(); }
  // Sets the flags named.
  void flags(std::initializer_list<const char*> names) {
    for (const char* f : names) room->setFlag(f);
  }
  void frame(std::string_view path, int f) {
    auto* c = clip(path);
    ASSERT_NE(c, nullptr) << path;
    c->gotoAndStop(f);
  }
  // The clue read: item 2's icon shows it.
  void clueRead() { frame("storagedevice.stobj2.obj2", 2); }

  // The symbol board on "zoom21", all five sockets filled, started.
  levels::l7::SymbolBoard* board() { return room->findAs<levels::l7::SymbolBoard>("place7.board"); }
  void startBoard() {
    flags({"use7", "use8", "use9", "use10", "use11"});
    go("zoom21");
  }
  std::string tile(int n) const { return "place7.board.puz.s" + std::to_string(n); }
  std::string cell(int n) const { return "place7.board.puz.c" + std::to_string(n); }
  bool rowTicks(int r) { return rt.sched().active(room->sidf[static_cast<std::size_t>(r - 1)]); }
};

}  // namespace level7test
