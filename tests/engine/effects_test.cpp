#include "fixture.h"

#include "engine/toolkit/object_clip.h"

namespace enginetest {

using engine::Effects;
using engine::RoomBase;

// Each effect row run on the room shown at "zoom4" (its lamp, its box, its wired spot
// hitstobj3, items 1 and 3 held), and what it leaves.
TEST_F(Tiny, EachEffectRowDoesItsOneThing) {
  struct Case {
    const char* what;
    Effects rows;
    std::function<bool(Tiny&)> done;
  } cases[] = {
      {"go", {engine::go("lamp", 3)}, [](Tiny& t) { return t.frameOf("lamp") == 3; }},
      {"go by dotted path", {engine::go("box", 2)}, [](Tiny& t) { return t.frameOf("box") == 2; }},
      {"go to a clip not on the view", {engine::go("code", 2)}, [](Tiny& t) { return t.view() == "zoom4"; }},
      {"view", {engine::view("zoom3")}, [](Tiny& t) { return t.view() == "zoom3"; }},
      {"set", {engine::set("open9")}, [](Tiny& t) { return t.room->flag("open9"); }},
      {"clear", {engine::set("open9"), engine::clear("open9")}, [](Tiny& t) { return !t.room->flag("open9"); }},
      {"ad", {engine::ad()}, [](Tiny& t) { return t.shell->ads == 1; }},
      {"blocker shown", {engine::blocker(true)}, [](Tiny& t) { return t.shown("stop_mc"); }},
      {"blocker hidden", {engine::blocker(true), engine::blocker(false)},
       [](Tiny& t) { return !t.shown("stop_mc"); }},
      {"hide", {engine::hide("box.thing8")}, [](Tiny& t) { return !t.shown("box.thing8") && t.shown("box"); }},
      {"retire", {engine::retire("hitstobj3")},
       [](Tiny& t) {
         t.use(1, "hitstobj3");
         return !t.shown("hitstobj3") && !t.at("hitstobj3")->buttonMode && !t.room->flag("use3");
       }},
      {"release before its gate", {engine::release(1)}, [](Tiny& t) { return t.room->holds(3); }},
      {"release", {engine::set("open4"), engine::release(1)}, [](Tiny& t) { return !t.room->holds(3); }},
      {"call", {engine::call([](RoomBase& r) { r.setFlag("called1"); })},
       [](Tiny& t) { return t.room->flag("called1"); }},
      {"rows in order", {engine::set("a1"), engine::call([](RoomBase& r) { r.setFlag("saw1", r.flag("a1")); })},
       [](Tiny& t) { return t.room->flag("saw1"); }},
  };
  cfg.rules = {{.items = {1}, .spot = 3, .part = engine::ItemPart::Keep}};
  for (auto& c : cases) {
    renew();
    takeAll({1, 3});
    go("zoom4");
    engine::run(*room, c.rows);
    flush();
    EXPECT_TRUE(c.done(*this)) << c.what;
  }
}

// An after row runs its rows later, as a step of the room: whichever view is shown then, and
// nothing once the room is gone.
TEST_F(Tiny, AnAfterRowRunsItsRowsLaterOnTheRoom) {
  go("zoom4");
  engine::run(*room, {engine::after(400, {engine::set("late1"), engine::view("zoom3")}), engine::set("now1")});
  EXPECT_TRUE(room->flag("now1"));
  room->showView("zoom5");
  wait(399);
  EXPECT_FALSE(room->flag("late1"));
  wait(1);
  EXPECT_TRUE(room->flag("late1"));
  EXPECT_EQ(view(), "zoom3");
  engine::run(*room, {engine::after(100, {engine::call([](RoomBase& r) { r.setFlag("late2"); })})});
  std::weak_ptr<TinyRoom> gone = room;
  renew();
  wait(100);
  EXPECT_TRUE(gone.expired());
  EXPECT_FALSE(room->flag("late2"));
}

namespace {
// The lamp of "zoom4", whose step runs effect rows 400 ms after a call.
struct EffectLamp : engine::ObjectClip {
  void later400() {
    later(400, [this](RoomBase&) { effects({engine::set("late1"), engine::view("zoom3")}); });
  }
};
}  // namespace

// A clip's effect rows, in a step that runs after the clip has left under RoomOnly, set their
// flags but show no view.
TEST_F(Tiny, AViewRowInAStepOfALeftClipUnderRoomOnlyShowsNoView) {
  cfg.afterLeave = engine::AfterLeave::RoomOnly;
  rt.classes().add<EffectLamp>("lamp", "tiny");
  renew();
  go("zoom4");
  auto lamp = std::static_pointer_cast<EffectLamp>(at("lamp")->shared_from_this());
  lamp->later400();
  room->showView("zoom5");
  wait(400);
  EXPECT_TRUE(room->flag("late1"));
  EXPECT_EQ(view(), "zoom5");
}

}  // namespace enginetest
