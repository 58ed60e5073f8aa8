// Level 3's art around the strip and the room view: where the slots lie on screen, how the room
// view's controls are laid out, and how its blockers and covers stack.
#include "levels/level3/register.h"
#include "levels/level3/room.h"
#include "rooms/checks.h"

namespace {

using Level3Strip = roomkit::LevelRoom<levels::level3, 3, levels::registerLevel3>;

// The window's five places lie on the stage at its foot; the other slots, the parking place and
// the icons not yet stored lie out of sight.
TEST_F(Level3Strip, OnlyTheWindowsFivePlacesAreInSight) {
  stage::Rect screen{0, 0, 1280, 768};
  for (int i = 1; i <= 37; ++i) {
    auto b = room->slot(i)->bounds(&rt.stage());
    bool inSight = b.overlaps(screen);
    EXPECT_EQ(inSight, i <= 5) << i;
    if (i <= 5) {
      EXPECT_GT(b.y, 600) << i;
    }
    EXPECT_FALSE(room->icon(i)->bounds(&rt.stage()).overlaps(screen)) << i;
  }
  room->slot(1)->setPos(room->config().strip.park.x, room->config().strip.park.y);
  EXPECT_FALSE(room->slot(1)->bounds(&rt.stage()).overlaps(screen));
}

// No two controls of the room view overlap by accident.
TEST_F(Level3Strip, ControlsOfTheRoomViewDoNotOverlap) {
  std::vector<stage::DisplayObject*> controls{at("back_btn"), at("next_inv"), at("prev_inv"),
                                              room->slot(1), room->slot(5)};
  for (int n = 1; n <= 27; ++n) controls.push_back(room->child("hit", n));
  for (std::size_t a = 0; a < controls.size(); ++a)
    for (std::size_t b = a + 1; b < controls.size(); ++b)
      EXPECT_FALSE(controls[a]->bounds(&rt.stage()).overlaps(controls[b]->bounds(&rt.stage())))
          << controls[a]->name() << " " << controls[b]->name();
}

TEST_F(Level3Strip, BlockersAndCoversTakeTheTapsOfWhatLiesUnder) {
  roomkit::expectBlockersAndCoversTakeTheTapsOfWhatLiesUnder(*this, "hit4", "zoom5", 3);
  // hit1 lies clear of the open panel's place: the panel's blocker alone takes its taps.
  roomkit::expectBlockersAndCoversTakeTheTapsOfWhatLiesUnder(*this, "hit1", "zoom10", 3);
}

}  // namespace
