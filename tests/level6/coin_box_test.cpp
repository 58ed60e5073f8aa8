// The coin box of "zoom14": item 13 in the first socket, each of the coins 10, 11 and 12 in any
// of the other three, a filled socket refusing a coin, and the box opening 400 ms after the
// fourth socket is filled.
#include "fixture.h"

namespace level6test {

struct Level6CoinBox : Level6 {
  // Item 13 with its three faces done, so that the first socket takes it out of the strip.
  void withItem13() {
    take(13);
    for (const char* f : {"br2", "br3", "br4"}) room->setFlag(f);
  }
  std::string socket(int s) const { return "coinbox.hitstobj" + std::to_string(s); }
};

TEST_F(Level6CoinBox, EachCoinFitsEachSocketAndAFilledSocketRefusesTheNext) {
  for (int coin = 10; coin <= 12; ++coin)
    for (int s = 10; s <= 12; ++s) {
      SCOPED_TRACE(std::to_string(coin) + " in " + std::to_string(s));
      renew();
      const int other = coin == 10 ? 11 : 10;
      take(coin);
      take(other);
      go("zoom14");
      use(coin, socket(s));
      EXPECT_TRUE(room->flag("use" + std::to_string(s)));
      EXPECT_DOUBLE_EQ(at("coinbox.g" + std::to_string(s - 8))->alpha(), 1);
      EXPECT_EQ(held(), std::vector<int>{other});
      // The filled socket: the coin is only deselected and stays in the strip.
      use(other, socket(s));
      EXPECT_EQ(held(), std::vector<int>{other});
      EXPECT_TRUE(shown("storagedevice.stobj" + std::to_string(other)));
      EXPECT_EQ(room->dummy(), nullptr);
    }
}

TEST_F(Level6CoinBox, ItOpens400MsAfterTheFourthSocketWhateverTheOrder) {
  const std::vector<std::vector<int>> orders{{9, 10, 11, 12}, {12, 11, 10, 9}, {10, 9, 12, 11}};
  for (auto& order : orders) {
    SCOPED_TRACE(order.front());
    renew();
    withItem13();
    for (int coin : {10, 11, 12}) take(coin);
    go("zoom14");
    int coin = 10;
    for (int s : order) use(s == 9 ? 13 : coin++, socket(s));
    EXPECT_EQ(held(), std::vector<int>{});
    const int ads = shell->ads;
    wait(399);
    EXPECT_EQ(frameOf("coinbox"), 1);
    wait(1);
    EXPECT_EQ(frameOf("coinbox"), 2);
    EXPECT_EQ(shell->ads, ads + 1);
    tap("coinbox.pt");
    EXPECT_EQ(view(), "zoom15");
  }
}

// Left before the 400 ms: only the advert; the box shows open from the flags on every view.
TEST_F(Level6CoinBox, LeftBeforeItOpensOnlyTheAdvertFollowsAndTheFlagsShowItOpen) {
  withItem13();
  for (int coin : {10, 11, 12}) take(coin);
  go("zoom14");
  use(13, socket(9));
  use(10, socket(10));
  use(11, socket(11));
  use(12, socket(12));
  tap("back_btn");
  const int ads = shell->ads;
  wait(400);
  EXPECT_EQ(shell->ads, ads + 1);
  EXPECT_EQ(frameOf("coinbox"), 2);  // the room view's copy
  go("zoom14");
  EXPECT_EQ(frameOf("coinbox"), 2);
}

}  // namespace level6test
