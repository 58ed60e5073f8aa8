/*
 * Checks which rule runs when an item, or an empty hand, meets a use spot, and what the rule
 * leaves behind. Each test puts its rules into cfg, rebuilds the room, then uses items on spots
 * and reads the flags, the held items and the selection. Rules with items and itemless rules are
 * kept in separate tables.
 */
#include "fixture.h"

namespace enginetest {

using engine::set;

struct Gen2Use : Gen2 {
  Gen2Use() {
    cfg.rules = {{.items = {6}, .spot = 1, .then = {set("did1")}, .view = "zoom2"},
                 {.items = {6, 7}, .spot = 5, .then = {set("did5")}}};  // inside a panel: any view
    // The base fixture has already built a room from the default tables, so it must be rebuilt to
    // get these rules.
    renew();
  }
};

TEST_F(Gen2Use, RulesOnViewsTestTheViewShownAndPanelSpotsTestNone) {
  struct Case {
    std::string label, spot;
    int item;
    std::string did;  // "" no rule ran
  } cases[] = {
      {"zoom2", "hitstobj1", 6, "did1"},
      {"zoom3", "hitstobj1", 6, ""},  // the spot's number on another view
      {"zoom2", "hitstobj1", 7, ""},
      {"zoom3", "panel1.hitstobj5", 6, "did5"},
      {"bg1", "panel1.hitstobj5", 7, "did5"},
  };
  for (auto& c : cases) {
    // A rule that runs consumes its item and sets a flag, so each case needs a fresh room.
    renew();
    room->wireSpot(at("panel1.hitstobj5"));  // as the panel's content wires it
    take(c.item);
    room->showView(c.label);
    use(c.item, c.spot);
    std::string what = c.label + " " + c.spot;
    EXPECT_EQ(room->flag("did1"), c.did == "did1") << what;
    EXPECT_EQ(room->flag("did5"), c.did == "did5") << what;
    EXPECT_EQ(room->holds(c.item), c.did.empty()) << what;
    // The selection ends whether or not a rule ran; a failed use costs the selection but not the
    // item.
    EXPECT_EQ(room->dummy(), nullptr) << what;
    EXPECT_FALSE(glows(icon(c.item))) << what;
  }
}

TEST_F(Gen2Use, ARuleChangesItsClipsFirstThenSetsItsFlagThenConsumes) {
  std::vector<std::string> seen;
  cfg.rules = {{.items = {6}, .spot = 1, .effect = [&](engine::Room& r, const engine::Use&) {
                  seen.push_back(std::string(r.flag("use1") ? "flag" : "no flag") +
                                 (r.holds(6) ? ", held" : ", gone"));
                }},
               {.items = {7}, .spot = 1, .part = engine::ItemPart::Keep, .flag = "use9"}};
  renew();
  take(6);
  take(7);
  useAt(6, 1);
  // The effect ran while use1 was still unset and item 6 still held, which fixes the order:
  // effect, flag, consumption.
  EXPECT_EQ(seen, std::vector<std::string>{"no flag, held"});
  EXPECT_TRUE(room->flag("use1"));
  EXPECT_FALSE(room->holds(6));
  useAt(7, 1);  // kept, and its own flag instead of use1's
  EXPECT_TRUE(room->flag("use9"));
  EXPECT_EQ(held(), std::vector<int>{7});
  EXPECT_EQ(room->dummy(), nullptr);
}

TEST_F(Gen2Use, TapsWithNothingSelectedRunTheItemlessRulesOnceTheirGateHolds) {
  // Naming its own flag, the first rule sets use20 rather than use1. The second names none and so
  // gets use2 from its spot number.
  cfg.itemless = {{.spot = 1, .then = {set("alone")}, .gate = "use20", .flag = "use20"},
                  {.spot = 2, .then = {set("other")}}};
  cfg.rules = {{.items = {6}, .spot = 1, .then = {set("with")}}};
  renew();
  auto tapSpot = [&](int s) {
    auto* spot = named("hitstobj" + std::to_string(s));
    room->wireSpot(spot);
    stage::Input::dispatch(stage::Ev::PointerDown, spot, {});
    flush();
  };
  tapSpot(1);
  EXPECT_FALSE(room->flag("alone"));
  room->setFlag("use20");
  tapSpot(1);
  EXPECT_TRUE(room->flag("alone"));
  tapSpot(2);  // no gate, no view test; its flag is its spot's
  EXPECT_TRUE(room->flag("other"));
  EXPECT_TRUE(room->flag("use2"));
  // The gate use20 is still set, so the itemless rule could run again. Clearing its result makes
  // such a run visible when item 6 is used on the same spot.
  room->setFlag("alone", false);
  take(6);
  useAt(6, 1);  // with an item, only the rules with items
  EXPECT_TRUE(room->flag("with"));
  EXPECT_FALSE(room->flag("alone"));
}

}  // namespace enginetest
