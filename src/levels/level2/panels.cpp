// Level 2's selection, its six item panels with their contents and closers, and the swap
// puzzle's taps and reward: rows where a row can say it, the steps of the contents below.
#include <array>

#include "engine/toolkit/object_clip.h"
#include "levels/level2/room.h"

namespace levels {

namespace {

// An item panel: its number, its item, whether it covers the shell's options button, its
// content and the flag after which the content no longer answers ("" it always answers).
struct PanelRow {
  int panel, item;
  bool ophide;
  const char* content;
  const char* once;
};
constexpr std::array<PanelRow, 6> kPanels{{
    {1, 1, true, "panel1_mc.hourglass", "ph4"},
    {2, 7, true, "panel2_mc.hook", ""},
    {3, 8, true, "panel3_mc.coinpouch", ""},
    {4, 11, false, "panel4_mc.chart2", "ph18"},
    {5, 13, true, "panel5_mc.telescope", ""},
    {6, 14, false, "panel6_mc.clue2", "ph21"},
}};

// A map that takes item 3 (the chart's and the clue's): its panel, its path, the flag its last
// frame sets.
struct MapRow {
  int panel;
  const char* map;
  const char* done;
};
constexpr std::array<MapRow, 2> kMaps{{{4, "panel4_mc.chart2.map1", "ph19"}, {6, "panel6_mc.clue2.map2", "ph22"}}};

// What closing a panel does after the icon is back: the frames its icon takes from the
// content's flags, and the follow-up pick-ups that take the item out (request `mi`).
struct CloseRow {
  int panel;
  std::vector<std::pair<const char*, int>> iconFrames;  // (flag, frame), in order
  std::vector<int> followUps;                           // all picked: the item goes
  int mi;
};
const std::array<CloseRow, 6> kCloses{{
    {1, {{"ph5", 3}, {"ph6", 4}}, {6}, 2},
    {2, {{"ph10", 2}}, {8}, 4},
    {3, {{"ph11", 2}, {"n9", 2}, {"n10", 2}}, {9, 10}, 5},
    {4, {{"ph18", 2}}, {}, 0},
    {5, {{"ph20", 2}}, {14}, 9},
    {6, {{"ph21", 2}}, {}, 0},
}};

constexpr stage::Point kPanelAt{575.65, 335.75};
constexpr stage::Ms kStep = 300;

const PanelRow* panelOf(int item) {
  for (const PanelRow& p : kPanels)
    if (p.item == item) return &p;
  return nullptr;
}

std::string panelName(int k) { return "panel" + std::to_string(k) + "_mc"; }

}  // namespace

// ---- Selection -----------------------------------------------------------------------------

void level2::objvarfunc() {
  for (int n = 1; n <= l2::kItems; ++n)
    if (l2::plainItem(n)) flags.set("h", n, false);
}

void level2::select(stage::Event& e) {
  auto* ic = e.currentTarget;
  auto n = ic ? engine::numberAfter(ic->name(), "obj") : std::nullopt;
  if (!n || *n < 1 || *n > l2::kItems) return;
  auto hold = shared_from_this();
  if (dummyObj != 0)
    if (auto* was = icon(dummyObj)) {
      was->setAlpha(1);
      was->filters = {l2::glowvar};
    }
  dummyObj = *n;
  ic->setAlpha(0.4);
  ic->filters = {l2::glowVarh};
  objvarfunc();
  if (l2::plainItem(*n)) {
    flags.set("h", *n);
    return;
  }
  if (const PanelRow* p = panelOf(*n); p && !panel) openPanel(p->panel);
}

// ---- Panels --------------------------------------------------------------------------------

void level2::openPanel(int k) {
  if (k < 1 || k > 6) return;
  const PanelRow& p = kPanels[static_cast<std::size_t>(k - 1)];
  flags.set("h", p.item);
  stage::hide(icon(p.item));
  auto* pan = child(panelName(k));
  stage::show(pan);
  stage::show(child("panel_mc"));
  if (p.ophide)
    if (auto* sh = shell()) sh->showOphide(true);
  for (const MapRow& m : kMaps)
    if (m.panel == k && flag(p.once)) {
      engine::sendTo(this, p.content, 2);
      wireContent(10 + k);  // the map answers again
    }
  if (pan) pan->setPos(kPanelAt.x, kPanelAt.y);
  if (!*p.once || !flag(p.once)) wireContent(k);
  wireTap(find(panelName(k) + ".close" + std::to_string(k)), [this, k] { closePanel(k); });
  panel = true;
}

// The tap handlers of the contents (k 1 to 6) and of the two maps (k 14 and 16).
void level2::wireContent(int k) {
  if (k > 10) {
    const MapRow& m = kMaps[k == 14 ? 0 : 1];
    auto* map = find(m.map);
    if (!map) return;
    map->buttonMode = true;
    map->props().set("live", 1);
    wireTap(map, [this, k] {
      const MapRow& row = kMaps[k == 14 ? 0 : 1];
      auto* mp = find(row.map);
      if (!flags.get("h", 3) || !mp || mp->props().getInt("live") != 1) return;
      stage::hide(icon(3));
      mp->props().set("live", 0);
      mp->buttonMode = false;
      const std::string content = kPanels[static_cast<std::size_t>(row.panel - 1)].content;
      engine::sendTo(this, content, 3);
      flags.set("h", 3, false);
      later(kStep, [content, done = std::string(row.done)](engine::RoomBase& r) {
        engine::sendTo(&r, content, 4);
        r.later(kStep, [content, done](engine::RoomBase& rr) {
          rr.setFlag(done);
          engine::sendTo(&rr, content, 5);
        });
      });
    });
    return;
  }
  const PanelRow& p = kPanels[static_cast<std::size_t>(k - 1)];
  auto* c = find(p.content);
  if (!c) return;
  c->buttonMode = true;
  const std::string content = p.content;
  switch (k) {
    case 1:
      wireTap(c, [this, content] {
        if (flag("ph4")) return;
        setFlag("ph4");
        if (auto* cc = find(content)) cc->buttonMode = false;
        engine::sendTo(this, content, 2);
        later(kStep, [content](engine::RoomBase& r) {
          r.setFlag("ph5");
          engine::sendTo(&r, content, 3);
          r.wireTap(r.find(content + ".hg2"), [&r, content] {
            r.setFlag("ph6");
            engine::sendTo(&r, content, 4);
          });
        });
      });
      break;
    case 4:
    case 6:
      wireTap(c, [this, k, content] {
        const char* once = kPanels[static_cast<std::size_t>(k - 1)].once;
        if (flag(once)) return;
        setFlag(once);
        if (auto* cc = find(content)) cc->buttonMode = false;
        engine::sendTo(this, content, 2);
        wireContent(10 + k);
      });
      break;
    default: {
      static constexpr std::array<const char*, 6> opened{"", "ph10", "ph11", "", "ph20", ""};
      wireTap(c, [this, k, content] {
        setFlag(opened[static_cast<std::size_t>(k - 1)]);
        engine::sendTo(this, content, 2);
      });
    }
  }
}

void level2::closePanel(int k) {
  if (k < 1 || k > 6) return;
  auto hold = shared_from_this();
  const PanelRow& p = kPanels[static_cast<std::size_t>(k - 1)];
  const CloseRow& c = kCloses[static_cast<std::size_t>(k - 1)];
  stage::hide(child(panelName(k)));
  stage::hide(child("panel_mc"));
  panel = false;
  auto* ic = icon(p.item);
  stage::show(ic);
  if (p.ophide)
    if (auto* sh = shell()) sh->showOphide(false);
  if (k == 4 || k == 6)
    if (flag(p.once)) stage::show(icon(3));
  for (auto& [f, frame] : c.iconFrames)
    if (flag(f)) engine::iconFrame(*this, p.item, frame);
  if (k == 3)
    for (int coin : {9, 10})
      if (flags.get("n", coin) && ic)
        if (auto* ct = dynamic_cast<stage::Container*>(ic)) stage::hide(ct->child("object", coin));
  if (c.mi == 0) return;
  bool all = true;
  for (int n : c.followUps) all = all && flags.get("n", n);
  if (!all) return;
  stage::hide(ic);
  request(c.mi);
}

// ---- The swap puzzle -----------------------------------------------------------------------

void level2::functionv1(stage::Event& e) {
  auto* piece = e.currentTarget;
  auto n = piece ? engine::numberAfter(piece->name(), "puzz") : std::nullopt;
  if (!n) return;
  auto hold = shared_from_this();
  // The frames shown are the puzzle's truth: read them before the tap.
  for (int k = 1; k <= 3; ++k)
    if (auto* c = childAs<stage::Clip>("puzz" + std::to_string(k)))
      swap.frames[static_cast<std::size_t>(k)] = c->currentFrame();
  const bool solved = swap.tap(*n, flag("ph22"));
  for (int k = 1; k <= 3; ++k)
    engine::sendTo(this, "puzz" + std::to_string(k), swap.frames[static_cast<std::size_t>(k)]);
  if (!solved) return;
  for (int k = 1; k <= 3; ++k)
    if (auto* p = child("puzz", k)) {
      p->buttonMode = false;
      p->off<&level2::functionv1>(stage::Ev::PointerDown, *this);
    }
  later(kStep, [](engine::RoomBase& r) { static_cast<level2&>(r).lastfunc(); });
  requestAd();
}

void level2::lastfunc() {
  if (flag("ph23") || !onScreen()) return;
  stage::hide(icon(14));
  request(10);
  setFlag("ph23");
  showView("s1");
  engine::sendTo(this, "box", 2);
}

}  // namespace levels
