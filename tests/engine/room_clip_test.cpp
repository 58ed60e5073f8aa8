#include "fixture.h"

#include "engine/toolkit/object_clip.h"
#include "engine/toolkit/room_clip.h"

namespace enginetest {

using engine::AfterLeave;

namespace {

// The lamp of "zoom4": on a call it starts, 400 ms later, a step that sets a flag, a step to its
// frame 3 and a step that shows "zoom3".
struct Lamp : engine::ObjectClip {
  void frames() override {}
  void start() {
    later(400, [](engine::RoomBase& r) { r.setFlag("done1"); });
    stepTo(400, 3);
    stepToView(400, "zoom3");
  }
};

}  // namespace

struct Steps : Tiny {
  Steps() { rt.classes().add<Lamp>("lamp", "tiny"); }
  Lamp* lamp() { return dynamic_cast<Lamp*>(at("lamp")); }
  static void setDone(engine::RoomClip& c) { c.room()->setFlag("done1"); }
};

// What a pending step of a clip does once the clip has left the screen, by the room's rule:
// Acts does it all, Nothing nothing, RoomOnly changes the room's flags but neither the clip's
// frame nor the view. A clip that stays does it all whatever the rule.
TEST_F(Steps, AStepOfALeftViewActsAsTheRoomsRuleSays) {
  enum Leaves { Stays, ViewLeft, Removed };
  struct Case {
    AfterLeave rule;
    Leaves leaves;
    bool flag, frame, view;
  } cases[] = {
      {AfterLeave::Acts, Stays, true, true, true},
      {AfterLeave::Acts, ViewLeft, true, true, true},
      {AfterLeave::Acts, Removed, true, true, true},
      {AfterLeave::Nothing, Stays, true, true, true},
      {AfterLeave::Nothing, ViewLeft, false, false, false},
      {AfterLeave::Nothing, Removed, false, false, false},
      {AfterLeave::RoomOnly, Stays, true, true, true},
      {AfterLeave::RoomOnly, ViewLeft, true, false, false},
      {AfterLeave::RoomOnly, Removed, true, false, false},
  };
  for (auto& c : cases) {
    cfg.afterLeave = c.rule;
    renew();
    go("zoom4");
    auto held = std::static_pointer_cast<Lamp>(lamp()->shared_from_this());
    held->start();
    if (c.leaves == ViewLeft) room->showView("zoom5");
    if (c.leaves == Removed) room->removeChild(*held);
    std::string before = view();
    wait(400);
    std::string what = std::to_string(static_cast<int>(c.rule)) + "/" + std::to_string(c.leaves);
    EXPECT_EQ(room->flag("done1"), c.flag) << what;
    EXPECT_EQ(held->currentFrame() == 3, c.frame) << what;
    EXPECT_EQ(view() == "zoom3", c.view) << what << " " << before;
    EXPECT_TRUE(engine::RoomClip::screenChanges()) << what;  // the freeze ends with the step
  }
}

TEST_F(Steps, AStepActsOnTheRoomThatStartedIt) {
  auto clip = std::make_shared<Lamp>();
  room->addChild(clip);
  clip->step(400, setDone);
  auto first = room;
  renew();  // the shell now holds another room
  wait(400);
  EXPECT_TRUE(first->flag("done1"));
  EXPECT_FALSE(room->flag("done1"));
  EXPECT_EQ(clip->room(), first.get());
}

// A clip is bound to the room it is first placed in, directly or inside a subtree, before any
// view entry, and keeps that room when it is moved; a clip placed in no room reaches none and
// its steps do nothing.
TEST_F(Steps, AClipIsBoundOnceToTheRoomItIsPlacedIn) {
  auto holder = std::dynamic_pointer_cast<stage::Clip>(rt.create("box"));
  auto inner = std::make_shared<Lamp>();
  holder->addChild(inner);
  flush();
  EXPECT_EQ(inner->room(), nullptr);
  inner->step(0, setDone);  // a room it never reached
  wait(0);
  room->addChild(holder);
  EXPECT_EQ(inner->room(), room.get());
  EXPECT_TRUE(inner->inRoom());
  room->showView("zoom4");
  room->removeChild(*holder);
  EXPECT_EQ(inner->room(), room.get());
  EXPECT_FALSE(inner->inRoom());
  auto first = room;
  renew();
  room->addChild(holder);
  EXPECT_EQ(inner->room(), first.get());  // bound once
  EXPECT_FALSE(inner->inRoom());
  EXPECT_FALSE(first->flag("done1"));
  first.reset();
  EXPECT_EQ(inner->room(), nullptr);  // its room is gone
}

// The art's clips of a view are bound when the view places them.
TEST_F(Steps, TheClipsOfAViewAreBoundWhenTheViewPlacesThem) {
  go("zoom4");
  ASSERT_NE(lamp(), nullptr);
  EXPECT_EQ(lamp()->room(), room.get());
  EXPECT_EQ(lamp()->roomAs<TinyRoom>(), room.get());
}

// A start-up delay acts only while its clip lives, whatever the room's rule.
TEST_F(Steps, AStartUpDelayActsOnlyWhileItsClipLives) {
  for (bool kept : {true, false}) {
    renew();
    go("zoom4");
    std::shared_ptr<Lamp> hold;
    if (kept) hold = std::static_pointer_cast<Lamp>(lamp()->shared_from_this());
    lamp()->startAfter(100, [](engine::RoomClip& c) { c.room()->setFlag("armed1"); });
    room->showView("zoom5");
    wait(100);
    EXPECT_EQ(room->flag("armed1"), kept) << kept;
  }
}

}  // namespace enginetest
