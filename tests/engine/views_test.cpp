#include "fixture.h"

namespace enginetest {

using engine::Cue;
using engine::Restore;
using engine::ViewRow;

// The room with view rows of the test's own, and one use rule on each spot of "zoom4", so
// that a wired spot shows by its effect.
struct Views : Tiny {
  std::vector<std::string> log;
  void rows(std::vector<ViewRow> views) {
    cfg.views = std::move(views);
    for (int spot : {3, 4})
      cfg.rules.push_back({.items = {1}, .spot = spot, .part = engine::ItemPart::Keep});
    renew();
    give(1);
  }
};

// A view's columns run in their order after the common protocol: the entry effects first (a
// flag they set is read by the restores and the retired controls), pick-ups and spots before
// the retired controls take theirs off, the hook last, seeing all the rest.
TEST_F(Views, AViewsColumnsRunInTheirOrder) {
  rows({{.label = "zoom4",
         .enter = {engine::set("a1"), engine::go("lamp", 2)},
         .pickups = {"thing7"},
         .spots = {"hitstobj3"},
         .restores = {{"a1", "lamp", 4}},
         .retired = {{.path = "hitstobj3", .anyOf = {"a1"}}},
         .hook = [this](engine::RoomBase& r) {
           log.push_back("lamp " + std::to_string(r.findAs<stage::Clip>("lamp")->currentFrame()) +
                         (r.find("hitstobj3")->visible() ? " spot shown" : " spot retired") +
                         (r.find("thing7")->buttonMode ? " pick-up wired" : ""));
         }}});
  go("zoom4");
  EXPECT_EQ(log, std::vector<std::string>{"lamp 4 spot retired pick-up wired"});
  EXPECT_EQ(room->backarray.items(), std::vector<std::string>{"bg1"});  // the protocol came first
  EXPECT_FALSE(at("hitstobj3")->buttonMode);
  useAt(1, 4);  // the rule of a spot that is wired still runs
  ASSERT_TRUE(room->flag("use4"));
  use(1, "hitstobj3");
  EXPECT_FALSE(room->flag("use3"));
}

// Restore rows: each holds when all its flags do; later rows of the same clip win; a cue's
// flags are cleared once it has moved its clip, so its scene starts once.
TEST_F(Views, RestoresFollowTheirFlagsInOrderAndCuesAreConsumed) {
  const std::vector<Restore> restores{
      {"f1", "lamp", 2}, {"f2", "lamp", 3}, {{"f1", "f3"}, "lamp", 5}, {"c1", "lamp", 4, Cue}};
  struct Case {
    std::vector<const char*> flags;
    int frame, again;  // at the entry, and at the next entry
  } cases[] = {{{}, 1, 1},           {{"f1"}, 2, 2},      {{"f1", "f2"}, 3, 3},
               {{"f3"}, 1, 1},       {{"f2", "f1", "f3"}, 5, 5}, {{"c1"}, 4, 1},
               {{"f1", "c1"}, 4, 2}, {{"c1", "f3", "f1"}, 4, 5}};
  for (auto& c : cases) {
    rows({{.label = "zoom4", .restores = restores}});
    for (auto* f : c.flags) room->setFlag(f);
    go("zoom4");
    std::string what;
    for (auto* f : c.flags) what += std::string(f) + " ";
    EXPECT_EQ(frameOf("lamp"), c.frame) << what;
    EXPECT_FALSE(room->flag("c1")) << what;
    go("zoom4");
    EXPECT_EQ(frameOf("lamp"), c.again) << what;
  }
}

// The back column: a close-up pushes its own back target, else the room's.
TEST_F(Views, ACloseUpPushesItsOwnBackTargetElseTheRooms) {
  rows({{.label = "zoom1", .back = "zoom4"}});
  tap("hit1");
  tap("back_btn");
  EXPECT_EQ(view(), "zoom4");
  tap("back_btn");
  EXPECT_EQ(view(), "bg1");
}

// Pick-ups by dotted path are wired and hidden once taken; copies of a taken item are hidden
// without being wired; spots by dotted path are wired to the room's use.
TEST_F(Views, PickUpsCopiesAndSpotsAreWiredFromTheirRows) {
  rows({{.label = "zoom4", .pickups = {"box.thing8"}, .hideTaken = {7}, .spots = {"box.hitstobj4"}}});
  go("zoom4");
  EXPECT_TRUE(shown("thing7"));
  EXPECT_FALSE(at("thing7")->buttonMode);
  tap("box.thing8");
  EXPECT_EQ(held(), (std::vector<int>{1, 8}));
  EXPECT_FALSE(shown("box.thing8"));
  use(1, "box.hitstobj4");
  EXPECT_TRUE(room->flag("use4"));
  room->setFlag("th7");
  go("zoom4");
  EXPECT_FALSE(shown("thing7"));
  EXPECT_FALSE(shown("box.thing8"));
}

// The room view's hotspots go off while a scene's flag holds; a later row wins.
TEST_F(Views, HotspotRowsTurnTheRoomsHotspotsOffAndOnInOrder) {
  struct Case {
    std::vector<const char*> flags;
    bool on;
  } cases[] = {{{}, true}, {{"scene1"}, false}, {{"scene1", "scene2"}, true}, {{"scene2"}, true}};
  for (auto& c : cases) {
    rows({{.label = "bg1", .hotspots = {{"scene1", false}, {"scene2", true}}}});
    for (auto* f : c.flags) room->setFlag(f);
    go("bg1");
    EXPECT_EQ(at("hit1")->buttonMode, c.on) << c.flags.size();
    touch("hit1");
    EXPECT_EQ(view() == "zoom1", c.on) << c.flags.size();
  }
}

// A control is retired once any of its flags holds: hidden, no hand cursor, and its room tap
// answers no more.
TEST_F(Views, AControlIsRetiredOnceAnyOfItsFlagsHolds) {
  for (const char* flag : {"", "x1", "x2"}) {
    rows({{.label = "zoom2",
           .taps = {{.path = "zd", .view = "zoom3"}},
           .retired = {{.path = "zd", .anyOf = {"x1", "x2"}}}}});
    room->setFlag(flag);
    go("zoom2");
    bool retired = *flag != 0;
    EXPECT_EQ(shown("zd"), !retired) << flag;
    EXPECT_EQ(at("zd")->buttonMode, !retired) << flag;
    press("zd");
    EXPECT_EQ(view() == "zoom3", !retired) << flag;
  }
}

// A room tap shows its view, or with a frame sends the room to that frame.
TEST_F(Views, ARoomTapShowsItsViewOrTheRoomsFrame) {
  rows({{.label = "zoom2", .taps = {{.path = "zd", .frame = 6}}}});
  go("zoom2");
  tap("zd");
  EXPECT_EQ(view(), "zoom5");
}

// Wiring a room-level tap again adds nothing; retiring it takes it off.
TEST_F(Tiny, ARoomTapIsWiredOnceAndRetiredForGood) {
  int taps = 0;
  auto* control = named("lever");
  for (int i = 0; i < 3; ++i) room->wireTap(control, [&] { ++taps; });
  EXPECT_TRUE(control->buttonMode);
  press(control);
  EXPECT_EQ(taps, 1);
  room->retire(control);
  EXPECT_FALSE(control->visible());
  EXPECT_FALSE(control->buttonMode);
  press(control);
  EXPECT_EQ(taps, 1);
}

}  // namespace enginetest
