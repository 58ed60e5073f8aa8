#include <functional>

#include "fixture.h"

namespace level4test {

// One animation of an object clip or panel content: what starts it, each frame it shows and
// how long, whether the room's blocker stands over it, and what its end frame leaves.
struct Step {
  int frame;
  stage::Ms ms;   // until the next step; 0 for the end frame
  int icon = 0;   // the frame its item's icon shows on this step (0: not checked)
};

struct Animation {
  const char* name;
  const char* view;
  std::vector<const char*> flags;  // set before the view is entered
  int item;                        // used on `target`; 0: `target` is tapped with no item
  const char* target;
  const char* clip;
  int iconOf;  // the item whose icon follows the clip (0 none)
  std::vector<Step> steps;
  bool blocked;                    // the blocker stands from the first step until the end
  std::vector<const char*> sets;   // flags set by the end frame
  std::vector<const char*> offers; // pick-ups the end frame offers, under the clip
  const char* endView = nullptr;   // the view the end leads to, a step after the last frame
  stage::Ms toView = 0;
};

const Animation kAnimations[] = {
    {"wood_rule1", "zoom5", {}, 1, "wood.woodin.hitstobj1", "wood.woodin", 0,
     {{2, 300}, {3, 0}}, false, {"use1"}, {}},
    {"wood_rule2", "zoom5", {"use1"}, 3, "wood.woodin.hitstobj2", "wood.woodin", 0,
     {{4, 400}, {5, 400}, {6, 400}, {7, 400}, {8, 400}, {9, 0}}, true, {"use2"}, {}},
    {"wood_rule3", "zoom5", {"use1", "use2"}, 4, "wood.woodin.hitstobj3", "wood.woodin", 0,
     {{10, 400}, {11, 400}, {12, 400}, {13, 400}, {14, 0}}, true, {"use3"},
     {"thing5", "thing6", "thing7", "thing8", "thing9"}},
    {"box", "zoom8", {"use6"}, 11, "box.hitstobj7", "box", 0, {{3, 400}, {4, 0}}, false,
     {"use7"}, {"thing12"}},
    {"gold_slot", "zoom6", {}, 7, "coinbox.gold.hitstobj4", "coinbox.gold", 0,
     {{2, 300}, {3, 300}, {4, 0}}, false, {"use4", "br1"}, {}},
    {"silver_slot", "zoom6", {}, 6, "coinbox.silver.hitstobj5", "coinbox.silver", 0,
     {{2, 300}, {3, 300}, {4, 0}}, false, {"use5", "dr2"}, {}},
    {"zoom10_wheel", "zoom10", {}, 16, "wheel.hitstobj10", "wheel", 0,
     {{2, 400}, {3, 400}, {4, 0}}, true, {"use10"}, {}, "bg1", 400},
    {"pump", "zoom13", {"use11", "use12"}, 0, "pipe.za2", "pipe", 0,
     {{4, 400}, {5, 400}, {6, 400}, {7, 400}, {8, 400}, {9, 0}}, true, {"open10"}, {"thing23"}},
    {"key_box", "zoom15", {}, 23, "hitstobj13", "key1", 0,
     {{2, 400}, {3, 400}, {4, 400}, {5, 400}, {6, 400}, {7, 0}}, true, {"use13", "open11"},
     {"thing24"}},
    {"glass_case", "zoom16", {}, 24, "glass.hitstobj14", "glass", 0,
     {{2, 400}, {3, 400}, {4, 0}}, true, {"use14"}, {"thing25", "thing26", "sa"}},
    {"well", "zoom19", {}, 30, "well.hitstobj17", "well", 0,
     {{2, 400}, {3, 400}, {4, 400}, {5, 0}}, true, {"use17"}, {"thing31"}},
    {"monkey_stirred", "zoom20", {}, 0, "hitstobj18", "monkey", 0,
     {{2, 400}, {3, 400}, {4, 0}}, false, {}, {}},
    {"monkey_fed", "zoom20", {}, 31, "hitstobj18", "monkey", 0,
     {{5, 400}, {6, 400}, {7, 400}, {8, 400}, {9, 400}, {10, 0}}, true,
     {"use18", "open16", "open15"}, {"thing32"}},
    {"locker", "zoom23", {}, 32, "locker.hitstobj19", "locker", 0,
     {{2, 400}, {3, 400}, {4, 0}}, true, {"use19"}, {"ga"}},
    {"parrot", "zoom25", {}, 34, "hitstobj20", "parrot", 0,
     {{2, 400}, {3, 400}, {4, 400}, {5, 400}, {6, 400}, {7, 400}, {8, 300}, {9, 0}}, true,
     {"use20", "fr13"}, {}},
    {"clue", "zoom25", {"use20"}, 33, "hitstobj21", "clue", 0, {{2, 500}, {3, 0}}, false,
     {"use21"}, {"bg"}},
    {"ships_wheel", "zoom22", {"pan10"}, 36, "hand.hand1.hand2.hitstobj22", "hand.hand1.hand2", 0,
     {{2, 500}, {3, 500}, {4, 0}}, true, {"use22", "pan2"}, {}, "zoom31", 400},
    {"engine_wheel", "bg1", {"ac", "pan2"}, -1, "", "glass.engine.engine1.wheel", 0,
     {{2, 400}, {3, 400}, {4, 400}, {5, 0}}, false, {}, {"mv"}},
    {"item13_panel", "zoom1", {}, 12, "panel1.stobj13.hitstobj8", "panel1.stobj13", 13,
     {{2, 200, 2}, {3, 0, 3}}, false, {"use8"}, {"thing14"}},
    {"item25_panel", "zoom1", {}, 27, "panel4.stobj25.hitstobj15", "panel4.stobj25", 25,
     {{2, 400, 2}, {3, 400, 3}, {4, 0, 4}}, false, {"use15"}, {"thing28"}},
    {"item29_panel", "zoom1", {}, 28, "panel6.stobj29.hitstobj16", "panel6.stobj29", 29,
     {{2, 400, 2}, {3, 0, 3}}, false, {"use16"}, {"thing30"}},
    {"item20_panel", "zoom1", {"use23"}, 0, "panel10.stobj20.zr", "panel10.stobj20", 20,
     {{3, 400, 2}, {4, 400, 2}, {5, 400, 2}, {6, 400, 2}, {7, 400, 2}, {8, 0, 8}}, true, {},
     {"thing36"}},
};

void PrintTo(const Animation& a, std::ostream* os) { *os << a.name; }

struct Timelines : Level4, ::testing::WithParamInterface<Animation> {
  void fire(const std::string& path) {
    auto* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    stage::Event e{stage::Ev::PointerDown, o, o};
    o->fire(e);
    rt.sched().flush();
  }
  // The panel contents start from a spot on frame 1 or a control on frame 2.
  void prepare(const Animation& r) {
    for (auto* f : r.flags) room->setFlag(f);
    if (r.item > 0) give(r.item);
    if (r.item < 0) {  // entered without waiting: the entry starts the animation
      room->showView("zoom11");
      room->showView(r.view);
    } else {
      go(r.view);
    }
    if (std::string(r.clip) == "panel10.stobj20") clip(r.clip)->gotoAndStop(2);
  }
};

TEST_P(Timelines, EachAnimationShowsItsFramesForTheirTimesAndEndsAsItsLastFrameSays) {
  const Animation& r = GetParam();
  prepare(r);
  if (r.item > 0)
    use(r.item, r.target);
  else if (r.item == 0)
    fire(r.target);
  // item -1: the view's entry starts the animation itself.
  auto* stop = at("stop_mc");
  for (std::size_t i = 0; i < r.steps.size(); ++i) {
    const Step& s = r.steps[i];
    ASSERT_EQ(frameOf(r.clip), s.frame) << "step " << i;
    if (s.icon) {
      EXPECT_EQ(frameOf("storagedevice.stobj" + std::to_string(r.iconOf)), s.icon) << i;
    }
    bool last = i + 1 == r.steps.size();
    if (!last || r.endView) {
      EXPECT_EQ(stop->visible(), r.blocked) << "step " << i;
    }
    if (last) break;
    wait(s.ms - 1);
    ASSERT_EQ(frameOf(r.clip), s.frame) << "step " << i << " ends early";
    wait(1);
  }
  if (r.endView) {
    EXPECT_NE(room->currentLabel(), r.endView);
    wait(r.toView - 1);
    EXPECT_NE(room->currentLabel(), r.endView);
    wait(1);
    EXPECT_EQ(room->currentLabel(), r.endView);
  } else {
    EXPECT_FALSE(stop->visible());
  }
  for (auto* f : r.sets) EXPECT_TRUE(room->flag(f)) << f;
  for (auto* o : r.offers) {
    std::string path = std::string(r.clip) + "." + o;
    EXPECT_TRUE(shown(path)) << path;
    EXPECT_TRUE(at(path) && at(path)->buttonMode) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Level4, Timelines, ::testing::ValuesIn(kAnimations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace level4test
