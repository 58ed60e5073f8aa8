// Level 3's five code-wheel locks: one dial lock, five members' data. Each wheel turns one
// symbol on per tap and wraps from its last symbol to its first.
#include <array>

#include "engine/dial_lock.h"
#include "engine/object_clip.h"
#include "levels/level3/library.h"
#include "levels/level3/puzzles/puzzles.h"

namespace levels::l3 {

namespace {

struct WheelMember {
  const char* symbol;
  engine::DialSpec spec;
  const char* result;   // the room's flag set on success
  int release;          // freefunN run after it (0 none)
  const char* hostClip; // the room's clip sent to frame 2 ("" none)
  const char* view;     // the view shown ("" none)
};

engine::DialSpec wheels(std::vector<int> code, int symbols, const char* gate,
                        const char* solvedFlag = "") {
  engine::DialSpec s;
  s.answer = std::move(code);
  s.last = symbols;
  s.wrapTo = 1;
  s.gate = gate;
  s.solvedFlag = solvedFlag;
  return s;
}

const std::array<WheelMember, 5>& members() {
  static const std::array<WheelMember, 5> m{{
      {"sol1", wheels({6, 10, 3, 7, 1, 5, 8, 2, 9, 4}, 10, "", "open1"), "open1", 0, "bookself", ""},
      {"sol2", wheels({3, 1, 5, 1, 2, 3}, 5, "open3"), "open4", 1, "puzpaper", ""},
      {"sol3", wheels({5, 1, 2, 3, 4, 6}, 6, "vt2"), "open10", 0, "", "zoom20"},
      {"sol4", wheels({6, 2, 1, 10}, 10, "open30"), "open26", 3, "", "zoom28"},
      {"sol6", wheels({3, 2, 4, 3}, 10, "vt"), "open35", 6, "", "zoom46"},
  }};
  return m;
}

class CodeWheels : public engine::DialLock {
 public:
  explicit CodeWheels(const WheelMember& m) : DialLock(m.spec), m_(m) {}

 protected:
  void created() override {
    DialLock::created();
    // The bookshelf's own second frame: open, offering item 1 (the other members have one frame).
    script(2, [this] {
      stop();
      if (auto* r = room()) r->wirePickup(child("thing1"));
    });
  }

  void effect(engine::Room& r) override {
    r.setFlag(m_.result);
    if (m_.release) r.freefun(m_.release);
    if (*m_.hostClip) engine::sendTo(&r, m_.hostClip, 2);
    if (*m_.view) r.showView(m_.view);
  }

 private:
  const WheelMember& m_;
};

}  // namespace

void addCodeWheels(stage::Classes& c) {
  for (const auto& m : members())
    c.addFactory(m.symbol, kLib, [&m] { return std::make_shared<CodeWheels>(m); });
}

}  // namespace levels::l3
