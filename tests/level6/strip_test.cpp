// Level 6's strip at its limit: a pick-up or hand-over that finds no slot is refused, so no step
// ever reaches a marker beyond pos30.
#include "fixture.h"

namespace level6test {

TEST_F(Level6, AFullStripRefusesTheItemAndTheOfferStays) {
  // 28 slots taken (the strip's capacity) by stand-ins, as no play of level 6 can.
  for (int i = 1; i <= 28; ++i) {
    room->slot(i)->props().set("free", 1);
    room->slot(i)->props().set("objectId", 99);
  }
  auto* pick = named("thing1");
  room->wirePickup(pick);
  stage::Input::dispatch(stage::Ev::PointerDown, pick, {});
  flush();
  EXPECT_TRUE(pick->visible());
  EXPECT_FALSE(room->flag("th1"));
  EXPECT_FALSE(room->handOver(2));
  EXPECT_FALSE(room->flag("th2"));
  for (int i = 29; i <= 30; ++i) EXPECT_EQ(freeOf(i), 0) << i;
  EXPECT_EQ(room->slot(31), nullptr);
}

}  // namespace level6test
