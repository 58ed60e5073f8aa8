#include "fixture.h"

#include "engine/room_clip.h"

namespace enginetest {

// A clip of a view whose step sets a flag of its room.
struct StepClip : engine::RoomClip {};

struct Steps : Level3 {
  std::shared_ptr<StepClip> clipOn(engine::Room& r) {
    auto c = std::make_shared<StepClip>();
    c->setName("stepper");
    r.addChild(c);
    return c;
  }
  static void setDone(engine::RoomClip& c) { c.room()->setFlag("done1"); }
};

TEST_F(Steps, AStepOfALeftViewActsOnlyWhereTheRoomSaysSo) {
  struct Case {
    bool outlive, leaves;
    bool acts;
  } cases[] = {{true, false, true}, {true, true, true}, {false, false, true}, {false, true, false}};
  for (auto& c : cases) {
    engine::RoomConfig cfg = levels::level3Config();
    cfg.stepsOutliveView = c.outlive;
    auto r = std::make_shared<engine::Room>(cfg);
    auto clip = clipOn(*r);
    clip->step(400, setDone);
    if (c.leaves) r->removeChild(*clip);
    clip.reset();
    wait(400);
    EXPECT_EQ(r->flag("done1"), c.acts) << c.outlive << c.leaves;
  }
}

TEST_F(Steps, AStepActsOnTheRoomThatStartedIt) {
  auto clip = clipOn(*room);
  clip->step(400, setDone);
  auto first = room;
  room = makeRoom();  // the shell now holds another room
  wait(400);
  EXPECT_TRUE(first->flag("done1"));
  EXPECT_FALSE(room->flag("done1"));
  EXPECT_EQ(clip->room(), first.get());
}

TEST_F(Steps, ClipsOfAViewAreBoundAtItsEntry) {
  auto lib = stage::Library::parse(R"({"symbols": {"holder": {"children": [
      {"symbol": "inner", "name": "inner"}]}, "inner": {}}})", "t", "t.json");
  rt.classes().add<StepClip>("inner", "t");
  auto holder = std::dynamic_pointer_cast<stage::Clip>(rt.create(lib, "holder"));
  room->addChild(holder);
  room->showView("zoom5");  // a view entry binds every clip standing in the room
  auto inner = std::static_pointer_cast<StepClip>(holder->child("inner")->shared_from_this());
  room->removeChild(*holder);
  EXPECT_EQ(inner->room(), room.get());
}

}  // namespace enginetest
