// Level 2's walls and close-ups as rows: the hotspot table, the wall of each close-up, the
// restores of the two walls, and the entry of each close-up with a script.
#include "levels/level2/views.h"

#include <array>
#include <vector>

#include "engine/toolkit/object_clip.h"
#include "engine/toolkit/views.h"
#include "levels/level2/room.h"

namespace levels::l2 {

namespace {

// The lookup takes the first row matching both view and hotspot, so a second row for the same pair
// would never be reached. Different hotspots may share a target, as hit5 and hit6 of pg1 both lead
// to s11.
const std::vector<Opener> kOpeners{
    // on, hotspot, opens, second-level hotspot wired, closed while
    {"pg1", "hit1", "s5", "", ""},     {"pg1", "hit2", "s1", "hits1", ""},
    {"pg1", "hit3", "s3", "", ""},     {"pg1", "hit4", "s7", "", ""},
    {"pg1", "hit5", "s11", "hits11", ""}, {"pg1", "hit6", "s11", "hits11", ""},
    {"s1", "hits1", "s2", "", "ph23"}, {"s11", "hits11", "s12", "", "ph29"},
    {"pg2", "hit1", "s8", "hits8", ""}, {"pg2", "hit2", "s8", "hits8", ""},
    {"pg2", "hit3", "s4", "hits4", ""}, {"pg2", "hit7", "s4", "hits4", ""},
    {"pg2", "hit4", "s6", "", ""},     {"pg2", "hit5", "s14", "hits14", ""},
    {"pg2", "hit6", "s14", "hits14", ""},
    {"s8", "hits8", "s9", "", ""},     {"s4", "hits4", "s15", "", ""},
    {"s14", "hits14", "s13", "", ""},
};

// The wall of close-ups s1 .. s15.
constexpr std::array<int, 16> kWalls{0, 1, 1, 1, 2, 1, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2};

// ph29 and ph23 also drive the ybox and box that enterRows sends to frame 2 on s11 and s1, so a
// change to either flag concerns the wall and the close-up.
const std::vector<engine::Restore> kWall1{
    {"ph29", "ybox", 2}, {"ph23", "box_mc", 2}, {"ph2", "bulb", 2},
    {"ph3", "pareat", 4}, {"ph25", "man", 4},
};
const std::vector<engine::Restore> kWall2{
    {"ph26", "roler", 2}, {"ph7", "man3", 4}, {"ph15", "ybox", 2},
    {"ph17", "monky", 3}, {"ph1", "box", 2}, {"ph30", "rot", 2},
};

constexpr stage::Ms kDoorDelay = 400;

}  // namespace

// Gives 0 for any label outside s1 to s15, such as pg1 or s16; s4 reads slot 4 and gives wall 2.
int wallOf(std::string_view label) {
  auto n = engine::numberAfter(label, "s");
  // Rebuilding the label rejects other spellings of a number, such as s07, and the range test
  // keeps the index below inside the table.
  if (!n || *n < 1 || *n > 15 || label != "s" + std::to_string(*n)) return 0;
  return kWalls[static_cast<std::size_t>(*n)];
}

const Opener* opener(std::string_view view, std::string_view spot) {
  for (const Opener& o : kOpeners)
    if (o.on == view && o.spot == spot) return &o;
  return nullptr;
}

void enterRows(level2& r, std::string_view label) {
  if (label == "pg1") {
    // Flags n1 and n2 hide the wall's object1 and object2, the names that s1 and s5 wire as
    // pick-ups.
    for (int n : {1, 2})
      if (r.flags.get("n", n)) stage::hide(r.child("object", n));
    engine::restore(r, kWall1);
  } else if (label == "pg2") {
    engine::restore(r, kWall2);
  } else if (label == "s1") {
    r.wirePickup(r.child("object1"));
    // ph23 also closes the table row from hits1 to s2, so the hotspot is hidden along with it.
    if (r.flag("ph23")) {
      stage::hide(r.child("hits1"));
      engine::sendTo(&r, "box", 2);
    }
  } else if (label == "s2") {
    // Every entry starts the puzzle over; a half-finished arrangement is not kept.
    swapSetUp(r);
  } else if (label == "s5") {
    r.wirePickup(r.child("object2"));
  } else if (label == "s8") {
    if (r.flag("ph26")) engine::sendTo(&r, "roler", 2);
  } else if (label == "s10") {
    r.setFlag("ph28");
  } else if (label == "s11") {
    if (r.flag("ph29")) {
      stage::hide(r.child("hits11"));
      engine::sendTo(&r, "ybox", 2);
    }
  } else if (label == "s14") {
    if (r.flag("ph31")) {
      engine::sendTo(&r, "finaldoor", 2);
      // The callback receives the base type; the cast holds because the step is scheduled on this
      // same level2.
      r.later(kDoorDelay, [](engine::RoomBase& room) { static_cast<level2&>(room).finaltxtfun(); });
    }
  } else if (label == "s16") {
    if (r.onScreen()) r.finishLevel(kDoorDelay);  // the options button, score, progress, then the end
  }
}

void swapSetUp(level2& r) {
  r.swap = Swap{};
  for (int k = 1; k <= 3; ++k) {
    engine::sendTo(&r, "puzz" + std::to_string(k), Swap::start[static_cast<std::size_t>(k)]);
    if (auto* p = r.child("puzz", k)) {
      p->buttonMode = true;
      p->on<&level2::functionv1>(stage::Ev::PointerDown, r);
    }
  }
}

}  // namespace levels::l2
