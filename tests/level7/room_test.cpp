// Level 7's room: the back button's cancels of the symbol board's row timers, the sockets' rule,
// the views' buttons and the release of item 2.
#include <algorithm>
#include <array>

#include "fixture.h"

namespace level7test {

namespace {
void back(levels::level7& room) {
  stage::Event e{stage::Ev::PointerDown, room.child("back_btn"), room.child("back_btn")};
  room.backfun(e);
}
}  // namespace

// sidf1 to sidf5 holding 0, a finished id or an id already cancelled: the press cancels nothing
// else, on any view; ids of live timers are cancelled.
TEST_F(Level7, BackCancelsTheRowTimersAndNoOtherTimer) {
  int clockTicks = 0, steps = 0;
  const stage::TimerId clock = sched().every(1000, [&] { ++clockTicks; });
  const stage::TimerId step = sched().after(5000, [&] { ++steps; });
  const stage::TimerId finished = sched().after(1, [] {});
  const stage::TimerId cancelled = sched().every(1000, [] {});
  sched().cancel(cancelled);
  const stage::TimerId row = sched().every(1000, [] {});
  wait(10);
  for (const char* view : {"bg1", "zoom21", "zoom6"}) {
    go(view);
    room->sidf = {0, finished, cancelled, 0, row};
    back(*room);
    EXPECT_TRUE(sched().active(clock)) << view;
    EXPECT_TRUE(sched().active(step)) << view;
    EXPECT_FALSE(sched().active(row)) << view;
  }
  wait(5000);
  EXPECT_EQ(steps, 1);
  EXPECT_GE(clockTicks, 5);
}

// Items 9 to 13 in any order: each fills its socket; only the fifth brings out the board and
// requests an advert.
TEST_F(Level7, TheSocketsTakeItems9To13InAnyOrder) {
  const std::array<std::array<int, 5>, 4> orders{
      {{9, 10, 11, 12, 13}, {13, 12, 11, 10, 9}, {11, 9, 13, 10, 12}, {12, 13, 9, 11, 10}}};
  for (const auto& order : orders) {
    renew();
    for (int n = 9; n <= 13; ++n) give(n);
    go("zoom21");
    const int ads = shell->ads;
    for (std::size_t k = 0; k < order.size(); ++k) {
      const int n = order[k];
      use(n, "place7.hitstobj7");
      EXPECT_FALSE(room->holds(n)) << n;
      EXPECT_TRUE(room->flag("use" + std::to_string(n - 2))) << n;
      EXPECT_DOUBLE_EQ(at("place7.d" + std::to_string(n - 8))->alpha(), 1) << n;
      const bool fifth = k + 1 == order.size();
      EXPECT_EQ(frameOf("place7"), fifth ? 2 : 1) << n;
      EXPECT_EQ(shell->ads, ads + (fifth ? 1 : 0)) << n;
    }
    wait(0);
    EXPECT_GT(room->sidf[0], 0);
  }
}

TEST_F(Level7, SocketsRestoreTheirItemsAtEntry) {
  flags({"use8", "use11"});
  go("zoom21");
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(at("place7.d" + std::to_string(k))->alpha() == 1, k == 2 || k == 5) << k;
  EXPECT_EQ(frameOf("place7"), 1);
}

// A right item on another view only drops the selection.
TEST_F(Level7, Item4OnTheKeyholeActsOnlyOnItsView) {
  give(4);
  go("zoom12");
  use(4, "firpuz.hitstobj3");
  EXPECT_TRUE(room->holds(4));
  EXPECT_FALSE(room->flag("use3"));
  EXPECT_EQ(frameOf("firpuz"), 1);
  EXPECT_EQ(room->dummy(), nullptr);
  go("zoom11");
  use(4, "place3.hitstobj3");
  EXPECT_FALSE(room->holds(4));
  EXPECT_EQ(frameOf("place3"), 2);
}

// Spent view buttons: "zoom10" no longer offers the keyhole after use3, "zoom16" no longer the
// chest's dial lock after open1.
TEST_F(Level7, ViewButtonsRetireWithTheirFlags) {
  struct Case {
    const char* view;
    const char* button;
    const char* flag;
    const char* leadsTo;
  } cases[] = {{"zoom10", "zss2", "use3", "zoom11"}, {"zoom16", "zss1", "open1", "zoom19"}};
  for (const auto& c : cases) {
    renew();
    go(c.view);
    click(c.button);
    EXPECT_EQ(view(), c.leadsTo);
    room->setFlag(c.flag);
    go(c.view);
    EXPECT_FALSE(shown(c.button)) << c.view;
  }
}

TEST_F(Level7, Item2LeavesOnlyOnceBothLocksAreOpen) {
  give(2);
  for (const char* f : {"open9", "open10"}) {
    room->freefun1();
    EXPECT_TRUE(room->holds(2)) << f;
    room->setFlag(f);
  }
  room->freefun1();
  EXPECT_FALSE(room->holds(2));
  EXPECT_TRUE(room->flag("fr5"));
}

}  // namespace level7test
