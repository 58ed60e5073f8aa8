#include "fixture.h"

namespace enginetest {

// Every child, label and panel that the engine and level 3's room reach by name.
TEST_F(Level3, ArtHoldsEveryNameTheRoomReaches) {
  auto lib = rt.library("level3");
  std::vector<std::string> labels{"bg1"};
  for (int n = 1; n <= 51; ++n) labels.push_back("zoom" + std::to_string(n));
  std::vector<std::pair<std::string, std::string>> names;
  for (const char* c : {"storagedevice", "back_btn", "next_inv", "prev_inv", "nhit", "phit",
                        "stop_mc", "panel_stop_mc", "storagedevice.stobj12.txt1"})
    names.push_back({"", c});
  for (int i = 1; i <= 37; ++i) {
    names.push_back({"", "storagedevice.pos" + std::to_string(i)});
    names.push_back({"", "storagedevice.stobj" + std::to_string(i)});
  }
  for (int n = 1; n <= 8; ++n)
    names.push_back({"zoom30", "panel" + std::to_string(n) + ".close" + std::to_string(n)});
  for (int n = 1; n <= 27; ++n) names.push_back({"bg1", "hit" + std::to_string(n)});
  names.push_back({"zoom28", "zd2"});
  EXPECT_EQ(stage::lintNames(*lib, "level3", labels, names), std::vector<std::string>{});
}

// The window's five places lie on the stage at its foot; the other slots, the parking place and
// the icons not yet stored lie out of sight.
TEST_F(Level3, OnlyTheWindowsFivePlacesAreInSight) {
  stage::Rect screen{0, 0, 1280, 768};
  for (int i = 1; i <= 37; ++i) {
    auto b = slot(i)->bounds(&rt.stage());
    bool inSight = b.overlaps(screen);
    EXPECT_EQ(inSight, i <= 5) << i;
    if (i <= 5) {
      EXPECT_GT(b.y, 600) << i;
    }
    EXPECT_FALSE(icon(i)->bounds(&rt.stage()).overlaps(screen)) << i;
  }
  slot(1)->setPos(room->config().strip.park.x, room->config().strip.park.y);
  EXPECT_FALSE(slot(1)->bounds(&rt.stage()).overlaps(screen));
}

// No two controls of the room view overlap by accident.
TEST_F(Level3, ControlsOfTheRoomViewDoNotOverlap) {
  std::vector<stage::DisplayObject*> controls{room->child("back_btn"), room->child("next_inv"),
                                              room->child("prev_inv"), slot(1), slot(5)};
  for (int n = 1; n <= 27; ++n) controls.push_back(room->child("hit", n));
  for (std::size_t a = 0; a < controls.size(); ++a)
    for (std::size_t b = a + 1; b < controls.size(); ++b)
      EXPECT_FALSE(controls[a]->bounds(&rt.stage()).overlaps(controls[b]->bounds(&rt.stage())))
          << controls[a]->name() << " " << controls[b]->name();
}

}  // namespace enginetest
