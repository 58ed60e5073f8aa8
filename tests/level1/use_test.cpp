#include "fixture.h"

namespace level1test {

// hitfunction's table: the view shown, the target tapped, the selected item and the gate decide;
// a use that matches sets its done flag, takes its item, moves its target and clears the
// selection; one that does not keeps the item selected and changes nothing.
TEST_F(Level1, UsesMatchByViewTargetItemAndGate) {
  const std::string lock = "draw1_mc.draw2_mc.dr3_mc.";
  struct Case {
    const char* view;
    std::string target;
    int item;
    const char* gate;  // set before the tap ("" none)
    int use;           // the use done, 0 for none
    std::string moved;  // the clip sent to `frame`
    int frame;
  } cases[] = {
      {"page1", "parrot_mc", 4, "", 0, "", 0},
      {"page7", "bottle_mc", 14, "", 7, "bottle_mc", 2},
      {"page7", lock + "first_mc", 14, "", 7, "bottle_mc", 2},
      {"page7", lock + "last_mc", 14, "", 7, "bottle_mc", 2},
      {"page7", lock + "middle_mc", 12, "", 0, "", 0},
      {"page7", lock + "first_mc", 12, "", 9, lock + "first_mc", 2},
      {"page7", lock + "last_mc", 7, "", 11, lock + "last_mc", 2},
      {"page8", "head_mc", 10, "", 0, "", 0},
      {"page8", "head_mc", 10, "a8", 6, "cat_mc", 2},
      {"page8", "cat_mc", 17, "", 0, "", 0},
      {"page8", "cat_mc", 17, "a4", 12, "head_mc", 2},
      {"page12", "metal_mc", 13, "", 0, "", 0},
      {"page12", "metal_mc", 13, "a4", 8, "metal_mc", 2},
      {"page4", "chair_mc", 4, "", 4, "chair_mc", 2},
      {"page5", "parrol_mc", 4, "", 0, "", 0},
      {"page11", "door_mc", 22, "", 18, "door_mc", 2},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + c.target + " item " + std::to_string(c.item));
    renew();
    take(c.item);
    if (*c.gate) room->setFlag(c.gate);
    show(c.view);
    useOn(c.item, c.target);
    if (c.use == 0) {
      EXPECT_EQ(room->dummy, c.item);
      EXPECT_TRUE(room->inventory.holds(c.item));
      EXPECT_DOUBLE_EQ(room->icon(c.item)->alpha(), 0.4);
      for (int k = 1; k <= 18; ++k) EXPECT_FALSE(room->flag("h" + std::to_string(k))) << k;
      continue;
    }
    EXPECT_TRUE(room->flag("h" + std::to_string(c.use)));
    EXPECT_EQ(room->dummy, 0);
    EXPECT_FALSE(room->inventory.holds(c.item));
    EXPECT_EQ(frameOf(c.moved), c.frame);
  }
}

// The panel uses 13 and 14 work on any view with their panel open; every other use does nothing
// while a panel is open.
TEST_F(Level1, PanelUsesWorkWithTheirPanelOpenAndOthersDoNot) {
  for (int n : {5, 19, 14}) take(n);
  show("page7");
  select(5);
  ASSERT_TRUE(room->pc);
  useOn(14, "bottle_mc");
  EXPECT_FALSE(room->flag("h7"));
  EXPECT_EQ(room->dummy, 14);
  useOn(19, "panel3.box_mc.box1");
  EXPECT_TRUE(room->flag("h13"));
  EXPECT_EQ(frameOf("panel3.box_mc"), 2);
  wait(300);
  EXPECT_EQ(frameOf("panel3.box_mc"), 3);
  EXPECT_TRUE(shown("panel3.box_mc.object20"));

  // Item 3 on the crown needs the parrot fed.
  take(20);
  press("panel3.close3");
  take(3);
  select(20);
  useOn(3, "panel4.crown_mc.crown");
  EXPECT_FALSE(room->flag("h14"));
  room->setFlag("a4");
  useOn(3, "panel4.crown_mc.crown");
  EXPECT_TRUE(room->flag("h14"));
  wait(600);
  EXPECT_EQ(frameOf("panel4.crown_mc"), 5);
}

// The three-item objects open on the third item in any order, and each third item requests an
// interstitial; the selection is cleared after every one.
TEST_F(Level1, TheThirdItemOpensEachThreeItemObject) {
  const std::string lock = "draw1_mc.draw2_mc.dr3_mc";
  struct Object {
    const char* view;
    std::vector<std::pair<int, std::string>> uses;
    std::string opened;
    int frame;
    int counter;
  } objects[] = {
      {"page1", {{6, "parrot_mc"}, {1, "parrot_mc"}, {2, "parrot_mc"}}, "parrot_mc", 4, 1},
      {"page7", {{7, lock + ".last_mc"}, {15, lock + ".middle_mc"}, {12, lock + ".first_mc"}}, lock, 3, 2},
      {"page10", {{21, "jewelbox_mc.jewel3_mc"}, {18, "jewelbox_mc.jewel1_mc"}, {16, "jewelbox_mc.jewel2_mc"}},
       "jewelbox_mc", 3, 3},
  };
  for (auto& o : objects) {
    SCOPED_TRACE(o.view);
    renew();
    const int ads = shell->ads;
    for (auto& [item, _] : o.uses) take(item);
    show(o.view);
    int k = 0;
    for (auto& [item, target] : o.uses) {
      useOn(item, target);
      ++k;
      EXPECT_EQ(room->counter(o.counter), k);
      EXPECT_EQ(room->dummy, 0);
      EXPECT_EQ(shell->ads - ads, k == 3 ? 1 : 0);
      EXPECT_EQ(frameOf(o.opened), k == 3 ? o.frame : 1);
    }
  }
  EXPECT_TRUE(room->flag("a16"));
  EXPECT_TRUE(shown("jewelbox_mc.object22"));
}

// With nothing selected each tap on the hungry parrot squawks and requests an interstitial; the
// one pending step brings frame 1 and the back button back; a fed parrot does not squawk.
TEST_F(Level1, TheHungryParrotSquawksOnEveryTap) {
  show("page1");
  press("parrot_mc");
  EXPECT_EQ(frameOf("parrot_mc"), 2);
  EXPECT_FALSE(shown("back_btn"));
  wait(200);
  press("parrot_mc");
  EXPECT_EQ(frameOf("parrot_mc"), 2);
  EXPECT_EQ(shell->ads, 2);
  wait(300);
  EXPECT_EQ(frameOf("parrot_mc"), 1);
  EXPECT_TRUE(shown("back_btn"));
  room->count1 = 3;
  press("parrot_mc");
  EXPECT_EQ(frameOf("parrot_mc"), 1);
  EXPECT_EQ(shell->ads, 2);
}

// Fed within the squawk, the parrot stays fed on screen: the pending step gives only the back
// button back.
TEST_F(Level1, AFeedDuringTheSquawkIsNotUndone) {
  for (int n : {1, 2, 6}) take(n);
  show("page1");
  useOn(1, "parrot_mc");
  useOn(2, "parrot_mc");
  press("parrot_mc");
  ASSERT_EQ(frameOf("parrot_mc"), 2);
  useOn(6, "parrot_mc");
  EXPECT_EQ(frameOf("parrot_mc"), 4);
  wait(500);
  EXPECT_EQ(frameOf("parrot_mc"), 4);
  EXPECT_TRUE(room->flag("a4"));
  EXPECT_TRUE(shown("back_btn"));
}

// The drawer lock's parts and the jewels do nothing when tapped with nothing selected.
TEST_F(Level1, LockPartsAndJewelsIgnoreTapsWithNothingSelected) {
  for (auto& [view, target] : std::vector<std::pair<const char*, const char*>>{
           {"page7", "draw1_mc.draw2_mc.dr3_mc.first_mc"}, {"page10", "jewelbox_mc.jewel2_mc"}}) {
    show(view);
    press(target);
    EXPECT_EQ(frameOf(target), 1) << target;
  }
  EXPECT_EQ(shell->ads, 0);
  EXPECT_EQ(room->count2 + room->count3, 0);
}

}  // namespace level1test
