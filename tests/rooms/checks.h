// Checks of a first-generation room's tables through play: the engine's tests run them on
// their inline room, each level's tests on its own room with its facts written out.
#pragma once
#include <string>
#include <vector>

#include "rooms/kit.h"

namespace roomkit {

// Each hotspot N of the room view (table[N], index 0 unused) opens its view with the back
// button shown; Back returns to the room view, the back button hidden, the stack empty.
template <class R>
void expectHotspotsLeadToTheirViews(RoomTest<R>& t, const std::vector<std::string>& table) {
  const std::string roomView = t.view();
  for (std::size_t n = 1; n < table.size(); ++n) {
    SCOPED_TRACE("hit" + std::to_string(n));
    t.tap("hit" + std::to_string(n));
    EXPECT_EQ(t.view(), table[n]);
    EXPECT_TRUE(t.shown("back_btn"));
    t.tap("back_btn");
    EXPECT_EQ(t.view(), roomView);
    EXPECT_FALSE(t.shown("back_btn"));
    EXPECT_EQ(t.room->backarray.size(), 0u);
  }
}

// On the close-up that `hotspot` opens, `button` leads on to `target`; Back from there returns
// to the room view, the close-up's entry left on the stack (it holds the room's back target too).
template <class R>
void expectViewButtonLeadsOn(RoomTest<R>& t, const std::string& hotspot, const std::string& button,
                             const std::string& target) {
  const std::string roomView = t.view();
  t.tap(hotspot);
  t.tap(button);
  EXPECT_EQ(t.view(), target);
  t.tap("back_btn");
  EXPECT_EQ(t.view(), roomView);
  EXPECT_EQ(t.room->backarray.size(), 1u);
}

// The pieces of counted item `item`, taken one by one after item `other`, share one slot; its
// icon's text counts them and gvarr is set with the last.
template <class R>
void expectCountedPiecesShareOneSlotAndCountUp(RoomTest<R>& t, int other, int item, const std::vector<int>& pieces) {
  t.take(other);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    SCOPED_TRACE("thing" + std::to_string(pieces[k]));
    t.take(pieces[k]);
    EXPECT_TRUE(t.room->flag("th" + std::to_string(pieces[k])));
    auto* txt = t.room->template findAs<stage::TextField>("storagedevice.stobj" + std::to_string(item) + ".txt1");
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->text(), std::to_string(k + 1));
    EXPECT_EQ(t.room->gvarr, k + 1 == pieces.size());
  }
  EXPECT_EQ(t.held(), (std::vector<int>{other, item}));
  EXPECT_EQ(t.room->gcout, static_cast<int>(pieces.size()));
}

struct PanelFacts {
  int panel, item;
  std::string gate;                 // set at the opening ("" none)
  std::vector<std::string> result;  // the item leaves once all are set
  std::string latch;
};

// Every panel, opened by a tap on its item and closed by a tap on its close control where it
// has slid in (`place`): its gate is set at the opening, and its item comes back until every
// flag of its result is set, then leaves once under its latch. No other panel's gate is set.
template <class R>
void expectPanelsConsumeTheirItemOnceTheirResultIsTaken(RoomTest<R>& t, const std::vector<PanelFacts>& panels,
                                                        stage::Point place) {
  for (auto& c : panels) {
    SCOPED_TRACE("panel" + std::to_string(c.panel));
    t.renew();
    t.take(c.item);
    t.take(1);
    auto* panel = t.at("panel" + std::to_string(c.panel));
    auto* control = t.at("panel" + std::to_string(c.panel) + ".close" + std::to_string(c.panel));
    ASSERT_NE(control, nullptr);
    auto* icon = t.room->icon(c.item);
    // Each flag of the result set in turn: the item leaves with the last one only.
    for (std::size_t set = 0; set <= c.result.size(); ++set) {
      bool taken = set == c.result.size();
      if (set > 0) t.room->setFlag(c.result[set - 1]);
      t.tap(icon);
      EXPECT_TRUE(t.room->panelvar1);
      EXPECT_FALSE(icon->visible());
      EXPECT_EQ(t.room->flag(c.gate), !c.gate.empty());
      t.wait(500);
      EXPECT_DOUBLE_EQ(panel->x(), place.x);
      EXPECT_DOUBLE_EQ(panel->y(), place.y);
      t.tap(control);
      EXPECT_FALSE(t.room->panelvar1);
      EXPECT_EQ(icon->visible(), !taken) << set;
      EXPECT_EQ(t.held(), (taken ? std::vector<int>{1} : std::vector<int>{c.item, 1})) << set;
      EXPECT_EQ(t.room->flag(c.latch), taken) << set;
      t.wait(1000);
    }
    for (auto& other : panels)
      EXPECT_EQ(t.room->flag(other.gate), other.panel == c.panel && !c.gate.empty()) << other.panel;
  }
}

struct ReleaseFacts {
  int n;  // freefunN
  std::string gate, latch;
  int item;
};

// Each deferred release does nothing before its gate, then takes its item once.
template <class R>
void expectReleasesTakeTheirItemOnceAfterTheirGate(RoomTest<R>& t, const std::vector<ReleaseFacts>& releases) {
  for (auto& c : releases) {
    SCOPED_TRACE("freefun" + std::to_string(c.n));
    t.renew();
    t.take(c.item);
    t.take(1);
    EXPECT_FALSE(t.room->release(c.n));
    EXPECT_EQ(t.held(), (std::vector<int>{c.item, 1}));
    t.room->setFlag(c.gate);
    t.room->fix = false;
    EXPECT_TRUE(t.room->release(c.n));
    EXPECT_TRUE(t.room->fix);
    EXPECT_EQ(t.held(), std::vector<int>{1});
    EXPECT_TRUE(t.room->flag(c.latch));
    t.take(2);
    EXPECT_FALSE(t.room->release(c.n));
    EXPECT_EQ(t.held(), (std::vector<int>{1, 2}));
  }
}

// What a shown blocker or cover keeps from the player, through the art's stacking: an open
// panel's blocker stops the room but not the strip and its arrows, the animation blocker stops
// everything, and a shown cover takes the taps meant for its arrow. `hotspot` opens `itsView`;
// `panelItem`, one of items 1 to 6, opens a panel.
template <class R>
void expectBlockersAndCoversTakeTheTapsOfWhatLiesUnder(RoomTest<R>& t, const std::string& hotspot,
                                                       const std::string& itsView, int panelItem) {
  enum Blocker { None, OpenPanel, Animation };
  enum Target { Hotspot, Icon, NextArrow };
  struct Case {
    Blocker blocker;
    int items;  // held from item 1 up
    Target target;
    bool reaches;
  } cases[] = {
      {None, 6, Hotspot, true},        {None, 6, Icon, true},       {None, 6, NextArrow, true},
      {None, 5, NextArrow, false},     {OpenPanel, 6, Hotspot, false}, {OpenPanel, 6, Icon, true},
      {OpenPanel, 6, NextArrow, true}, {Animation, 6, Hotspot, false}, {Animation, 6, Icon, false},
      {Animation, 6, NextArrow, false},
  };
  const int other = panelItem == 1 ? 2 : 1;  // the icon tapped: not the panel's
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.blocker) + "/" + std::to_string(c.items) + "/" + std::to_string(c.target));
    t.renew();
    for (int n = 1; n <= c.items; ++n) t.take(n);
    if (c.blocker == OpenPanel) t.touch("storagedevice.stobj" + std::to_string(panelItem));
    if (c.blocker == Animation) stage::show(t.at("stop_mc"));
    t.wait(500);
    switch (c.target) {
      case Hotspot:
        t.touch(hotspot);
        EXPECT_EQ(t.view() == itsView, c.reaches);
        break;
      case Icon:
        t.touch("storagedevice.stobj" + std::to_string(other));
        EXPECT_EQ(t.room->dummy() == t.room->icon(other), c.reaches);
        break;
      case NextArrow:
        t.touch("next_inv");
        EXPECT_EQ(t.room->inventory.scount1 == 1, c.reaches);
        break;
    }
  }
}

}  // namespace roomkit
