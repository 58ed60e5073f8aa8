// The art lint of a level: the names its art must hold, derived from what the code declares
// rather than listed by hand. From a room's tables: the labels of every view the tables lead
// to, the hotspots of the hotspot table (on the room view, or on the close-ups whose view rows
// hold hotspots of their own), the room-wide parts the engine reaches
// on every view (strip, arrows and covers, back button, blockers, panels and their close
// controls), the strip's markers and icons 1..items (and the counted item's count text), and
// every path of a view row (pick-ups, copies, spots, taps, restores, retired controls, the
// paths of its entry effects), resolved on an instance of the room shown at that view (the
// restores' paths as the rows run in order when every one holds). From
// the level's registration: every symbol a class is bound to in the level's library.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "rooms/kit.h"
#include "stage/art.h"

namespace roomkit {

namespace lintdetail {

// The paths and labels that effect rows reach; an after row's paths may resolve on any view.
inline void effectNames(const engine::Effects& rows, const std::string& label,
                        std::set<std::pair<std::string, std::string>>& paths, std::set<std::string>& labels) {
  using K = engine::Effect::Kind;
  for (auto& e : rows) {
    if (e.kind == K::Go || e.kind == K::Hide || e.kind == K::Retire) paths.insert({label, e.path});
    if (e.kind == K::View) labels.insert(e.path);
    if (e.kind == K::After) effectNames(e.then, "", paths, labels);
  }
}

// Whether `path` resolves on some labelled view of the room's symbol.
inline bool onSomeView(const stage::Library& lib, const stage::Symbol& room, const std::string& path) {
  for (auto& [label, frame] : room.labels)
    if (stage::lintNames(lib, room.name, {}, {{label, path}}).empty()) return true;
  return false;
}

}  // namespace lintdetail

// Every class registered in `library` has its symbol there.
inline std::vector<std::string> lintClasses(stage::Runtime& rt, std::string_view library) {
  std::vector<std::string> missing;
  auto lib = rt.library(library);
  for (auto& [scope, symbol] : rt.classes().registered())
    if (scope == library && (!lib || !lib->find(symbol))) missing.push_back("class symbol " + symbol);
  return missing;
}

// The names the art of the fixture's room must hold, by its tables; what is missing, as
// "label:path", a bare path (on the room's first frame), "*:path" (on no view at all),
// "label L" or "frame N"; a hotspot on none of the views that may hold it as
// "bg1 or zoom2:hitN", and a close-up said to hold hotspots that holds none as "zoom2:hit1..hitN".
// A restore's path must name a clip.
// Renews the fixture's room once per view row.
template <class R>
std::vector<std::string> lintRoom(RoomTest<R>& t) {
  using Name = std::pair<std::string, std::string>;
  const engine::RoomConfig cfg = t.room->config();
  auto lib = t.room->library();
  const stage::Symbol* sym = t.room->symbol();
  if (!lib || !sym) return {"the room has no art"};
  const auto& n = cfg.strip.names;
  std::set<std::string> labels{cfg.roomView, cfg.backTarget};
  if (!cfg.finalView.empty()) labels.insert(cfg.finalView);
  std::set<Name> names;   // resolved on the art, on the view named (frame 1 for "")
  std::set<Name> anyView; // resolved on some view of the art
  std::vector<std::string> missing;

  // The hotspot table: each hotspot on the room view or on a close-up whose row says it holds
  // hotspots of its own, and each such close-up holding one at least.
  std::vector<std::string> hotspotViews{cfg.roomView};
  for (auto& row : cfg.views)
    if (row.ownHotspots && row.label != cfg.roomView) hotspotViews.push_back(row.label);
  auto onView = [&](const std::string& label, const std::string& path) {
    return sym->frameOf(label) && stage::lintNames(*lib, sym->name, {}, {{label, path}}).empty();
  };
  std::string where;  // the views a hotspot may stand on, as a missing name says them
  for (auto& v : hotspotViews) where += (where.empty() ? "" : " or ") + v;
  std::set<std::string> holding;  // the views that hold a hotspot of the table
  for (std::size_t h = 1; h < cfg.bg1array.size(); ++h) {
    if (cfg.bg1array[h].empty()) continue;
    labels.insert(cfg.bg1array[h]);
    const std::string hit = "hit" + std::to_string(h);
    bool found = false;
    for (auto& v : hotspotViews)
      if (onView(v, hit)) {
        found = true;
        holding.insert(v);
      }
    if (!found) missing.push_back(where + ":" + hit);
  }
  for (std::size_t v = 1; v < hotspotViews.size(); ++v)
    if (sym->frameOf(hotspotViews[v]) && !holding.count(hotspotViews[v]))
      missing.push_back(hotspotViews[v] + ":hit1..hit" + std::to_string(cfg.bg1array.size() - 1));
  // What the engine reaches on every view.
  std::vector<std::string> roomWide{n.strip, n.next, n.prev, n.nextCover, n.prevCover,
                                    "back_btn", "stop_mc", "panel_stop_mc"};
  for (auto& p : cfg.panels) {
    std::string panel = "panel" + std::to_string(p.panel);
    roomWide.push_back(panel);
    roomWide.push_back(panel + ".close" + std::to_string(p.panel));
  }
  for (auto& [label, frame] : sym->labels)
    for (auto& w : roomWide) names.insert({label, w});
  // The strip's markers and icons, and the icons of every item a table names.
  auto icon = [&](int item) { return n.strip + "." + n.icon + std::to_string(item); };
  for (int i = 1; i <= cfg.strip.items; ++i) {
    names.insert({"", n.strip + "." + n.slot + std::to_string(i)});
    names.insert({"", icon(i)});
  }
  if (cfg.counted.item != 0) names.insert({"", icon(cfg.counted.item) + ".txt1"});
  for (auto& p : cfg.panels) names.insert({"", icon(p.item)});
  for (auto& r : cfg.releases) names.insert({"", icon(r.item)});
  // Use rules: their items, the views they need and the paths of their effects.
  for (auto& r : cfg.rules) {
    for (int item : r.items) names.insert({"", icon(item)});
    if (!r.view.empty()) labels.insert(r.view);
    std::set<Name> paths;
    lintdetail::effectNames(r.then, r.view, paths, labels);
    for (auto& [label, path] : paths) (label.empty() ? anyView : names).insert({label, path});
  }

  // View rows, on an instance shown at each view.
  for (auto& row : cfg.views) {
    labels.insert(row.label);
    if (!row.back.empty()) labels.insert(row.back);
    std::set<Name> paths;
    lintdetail::effectNames(row.enter, row.label, paths, labels);
    std::vector<std::string> own;
    for (auto& [label, path] : paths)
      if (label.empty())
        anyView.insert({label, path});
      else
        own.push_back(path);
    own.insert(own.end(), row.pickups.begin(), row.pickups.end());
    for (int item : row.hideTaken) own.push_back("thing" + std::to_string(item));
    own.insert(own.end(), row.spots.begin(), row.spots.end());
    for (auto& tap : row.taps) {
      own.push_back(tap.path);
      if (tap.frame == 0) labels.insert(tap.view);
      else if (tap.frame > sym->frames) missing.push_back("frame " + std::to_string(tap.frame));
    }
    if (!sym->frameOf(row.label)) continue;  // reported with the labels
    t.renew();
    if (t.view() != row.label) t.room->showView(row.label);
    t.wait(10);
    for (auto& path : own)
      if (!t.room->find(path)) missing.push_back(row.label + ":" + path);
    // Restores as they run when every one holds, in order: a row may reach a child that an
    // earlier row's frame brings (a door on the frame where its window is open).
    std::set<std::string> retiredThere;
    for (auto& r : row.retired)
      if (t.room->find(r.path)) retiredThere.insert(r.path);
    for (auto& r : row.restores)
      if (auto* clip = t.room->template findAs<stage::Clip>(r.path))
        clip->gotoAndStop(r.frame);
      else
        missing.push_back(row.label + ":" + r.path);
    t.flush();
    // A retired control stands at the entry or once the restores have run.
    for (auto& r : row.retired)
      if (!retiredThere.count(r.path) && !t.room->find(r.path)) missing.push_back(row.label + ":" + r.path);
  }

  std::vector<std::string> labelList(labels.begin(), labels.end());
  std::vector<Name> nameList(names.begin(), names.end());
  for (auto& m : stage::lintNames(*lib, sym->name, labelList, nameList)) missing.push_back(m);
  for (auto& [label, path] : anyView)
    if (!lintdetail::onSomeView(*lib, *sym, path)) missing.push_back("*:" + path);
  return missing;
}

}  // namespace roomkit
