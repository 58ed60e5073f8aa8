#include "fixture.h"

namespace level4test {

// Every label, child and nested clip that level 4's code reaches by name, on the view where it
// reaches it.
TEST_F(Level4, ArtHoldsEveryNameTheCodeReaches) {
  auto lib = rt.library("level4");
  std::vector<std::string> labels{"bg1"};
  for (int n = 1; n <= 31; ++n) labels.push_back("zoom" + std::to_string(n));
  std::vector<std::pair<std::string, std::string>> names;
  for (const char* c : {"storagedevice", "back_btn", "next_inv", "prev_inv", "nhit", "phit",
                        "stop_mc", "panel_stop_mc"})
    for (const char* v : {"bg1", "zoom31"}) names.push_back({v, c});
  for (int i = 1; i <= 36; ++i) {
    names.push_back({"", "storagedevice.pos" + std::to_string(i)});
    names.push_back({"", "storagedevice.stobj" + std::to_string(i)});
  }
  for (int n = 1; n <= 10; ++n)
    names.push_back({"zoom24", "panel" + std::to_string(n) + ".close" + std::to_string(n)});
  for (int n = 1; n <= 17; ++n) names.push_back({"bg1", "hit" + std::to_string(n)});
  const std::pair<const char*, const char*> reached[] = {
      {"bg1", "thing3"}, {"bg1", "thing4"}, {"bg1", "thing13"}, {"bg1", "thing22"},
      {"bg1", "thing24"}, {"bg1", "knife"}, {"bg1", "coinbox"}, {"bg1", "box"},
      {"bg1", "redbox"}, {"bg1", "wheel"}, {"bg1", "pipe"}, {"bg1", "key1"}, {"bg1", "glass"},
      {"bg1", "glass.engine.engine1.wheel"}, {"bg1", "well"}, {"bg1", "monkey"},
      {"bg1", "locker"}, {"bg1", "parrot"}, {"bg1", "clue"}, {"bg1", "woodout.wood.woodin"},
      {"zoom1", "knife.zs"}, {"zoom2", "thing3"}, {"zoom3", "thing4"}, {"zoom4", "zs2"},
      {"zoom4", "woodout.wood.woodin.hitstobj1"}, {"zoom5", "wood.woodin.hitstobj1"},
      {"zoom6", "coinbox.gold.hitstobj4"}, {"zoom6", "coinbox.silver.hitstobj5"},
      {"zoom7", "thing13"}, {"zoom8", "box.hitstobj6"}, {"zoom9", "redbox.hitstobj9"},
      {"zoom10", "wheel.hitstobj10"}, {"zoom12", "thing22"}, {"zoom13", "pipe.hitstobj11"},
      {"zoom15", "hitstobj13"}, {"zoom15", "key1.key"}, {"zoom16", "glass.hitstobj14"},
      {"zoom16", "glass.engine.engine1.wheel"}, {"zoom19", "well.hitstobj17"},
      {"zoom20", "hitstobj18"}, {"zoom20", "monkey"}, {"zoom22", "hand.hand1.lock.handle"},
      {"zoom22", "hand.hand1.hand2.hitstobj22"}, {"zoom23", "locker.hitstobj19"},
      {"zoom24", "puz2"}, {"zoom25", "hitstobj20"}, {"zoom25", "hitstobj21"},
      {"zoom25", "parrot.boat"}, {"zoom25", "clue"}, {"zoom31", "boat"},
      {"", "panel1.stobj13.hitstobj8"}, {"", "panel2.content2"}, {"", "panel3.content3.zv"},
      {"", "panel4.stobj25.hitstobj15"}, {"", "panel5.content5.thing29"},
      {"", "panel6.stobj29.hitstobj16"}, {"", "panel7.content7.gh"}, {"", "panel8.content8.zz"},
      {"", "panel9.greenbox.zx"}, {"", "panel10.stobj20.hitstobj23"},
      {"", "storagedevice.stobj17.thing18"}};
  for (auto& [v, p] : reached) names.push_back({v, p});
  EXPECT_EQ(stage::lintNames(*lib, "level4", labels, names), std::vector<std::string>{});
}

// Every class of level 4 has its symbol, and every clip the code drives has the frames it sends
// the clip to.
TEST_F(Level4, ClassesHaveTheirSymbolsAndDrivenClipsTheirFrames) {
  auto lib = rt.library("level4");
  for (auto& [scope, sym] : rt.classes().registered())
    if (scope == "level4") {
      EXPECT_NE(lib->find(sym), nullptr) << sym;
    }
  const std::pair<const char*, int> frames[] = {
      {"level4", 32}, {"crkcopy_113", 14}, {"coinbox_319", 18}, {"ghjgh_97", 18},
      {"ghjghcopy_74", 7}, {"pumpcopy_327", 9}, {"hgjftghyjt_137", 9}, {"barrel_335", 10},
      {"fghfgh_71", 10}, {"parrot_347", 9}, {"dfgff_63", 9}, {"HGFHSERcopy4_312", 8},
      {"shipsteercopy2_156", 5}, {"jkhjk_237", 3}, {"l4_icon20", 8}, {"l4_icon25", 4},
      {"l4_icon13", 3}, {"l4_icon29", 3}, {"l4_dial", 4}, {"l4_icon2", 2}, {"l4_icon15", 2},
      {"l4_icon35", 2}, {"carbn_104", 2}, {"l4_knife_copy", 2}, {"Symbol1copy3_59", 4},
      {"l4_box_copy", 4}, {"wertyuiolcopy_145", 4}, {"l4_redbox_copy", 4},
      {"netloadcopy_324", 6}, {"ghjcopy_329", 7}, {"tghbrb_173", 7}, {"ghjgjh_332", 4},
      {"hjgh_151", 4}, {"wellcopy_334", 5}, {"dgfd_64", 5}, {"drtcopy_123", 5},
      {"l4_locker_copy", 5}, {"bino_349", 3}, {"l4_clue_copy", 3}, {"fdhhj_98", 4},
      {"ghjgh_322", 4}, {"gtyu_338", 2}, {"l4_handle", 2}, {"shipsteercopy3_341", 4},
      {"gtyucopy3_155", 2}, {"grnbx_83", 3}, {"l4_dialpic", 4}, {"l4_icondial", 4},
      {"dfgg_271", 3}, {"cluecopy2_105", 2}, {"gfchfghgf_283", 4}, {"wd_294", 3},
      {"fv_299", 2}, {"dfgfdgfh_304", 2}, {"ghjjjkh_359", 4}};
  for (auto& [s, n] : frames) {
    ASSERT_NE(lib->find(s), nullptr) << s;
    EXPECT_GE(lib->find(s)->frames, n) << s;
  }
}

// The window's five places lie at the foot of the stage; slots 6 to 36, the parking place and
// the icons not yet stored lie out of sight.
TEST_F(Level4, OnlyTheWindowsFivePlacesAreInSight) {
  stage::Rect screen{0, 0, 1280, 768};
  for (int i = 1; i <= 36; ++i) {
    auto b = room->slot(i)->bounds(&rt.stage());
    EXPECT_EQ(b.overlaps(screen), i <= 5) << i;
    EXPECT_FALSE(room->icon(i)->bounds(&rt.stage()).overlaps(screen)) << i;
  }
  auto park = room->config().strip.park;
  EXPECT_FALSE(screen.contains(room->strip()->localToGlobal({park.x, park.y})));
}

}  // namespace level4test

namespace level4test {

// A placeholder object's own drawn box, in stage space.
stage::Rect ownBox(const stage::DisplayObject& o) {
  stage::Rect r{};
  bool any = false;
  for (auto& f : o.fills()) {
    auto b = f.box();
    if (b.w <= 0 || b.h <= 0) continue;
    for (stage::Point p : {stage::Point{b.x, b.y}, stage::Point{b.x + b.w, b.y + b.h}}) {
      auto q = o.localToGlobal(p);
      if (!any) r = {q.x, q.y, 0, 0};
      double l = std::min(r.x, q.x), t = std::min(r.y, q.y);
      double rr = std::max(r.x + r.w, q.x), bb = std::max(r.y + r.h, q.y);
      r = {l, t, rr - l, bb - t};
      any = true;
    }
  }
  return r;
}

// Every caption the player reads stays clear of the object's children, and every child lies
// within its object's box: on every view, at the start and with every stage reached (the room
// view's wheel still offering item 17).
TEST_F(Level4, CaptionsStayClearAndChildrenInsideTheirObjects) {
  std::vector<std::string> labels{"bg1"};
  for (int n = 1; n <= 31; ++n) labels.push_back("zoom" + std::to_string(n));
  auto isBadge = [](const stage::DisplayObject& d) {
    const auto& s = d.symbolName();
    return s.size() > 4 && s.rfind("l4_f", 0) == 0 && std::isdigit(static_cast<unsigned char>(s[4]));
  };
  std::function<void(const std::string&, stage::DisplayObject&)> check =
      [&](const std::string& where, stage::DisplayObject& o) {
        auto* c = dynamic_cast<stage::Container*>(&o);
        if (!c || !o.visible()) return;
        auto own = ownBox(o);
        bool captioned = !o.caption.empty() && own.w > 0;
        auto mid = o.bounds(&rt.stage()).centre();
        double w = 7.0 * static_cast<double>(o.caption.size());
        stage::Rect cap{mid.x - w / 2, mid.y - 7, w, 14};
        for (auto& k : c->children()) {
          if (!k->visible() || isBadge(*k)) continue;
          auto b = k->bounds(&rt.stage());
          if (captioned) {
            EXPECT_FALSE(b.overlaps(cap)) << where << ": " << k->name() << " over the caption of " << o.caption;
            EXPECT_TRUE(b.x >= own.x - 0.5 && b.y >= own.y - 0.5 && b.x + b.w <= own.x + own.w + 0.5 &&
                        b.y + b.h <= own.y + own.h + 0.5)
                << where << ": " << k->name() << " sticks out of " << o.caption;
          }
          check(where, *k);
        }
      };
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& label : labels) {
      go(label);
      for (auto& k : room->children())
        if (k->name().rfind("panel", 0) != 0 && k->name() != "storagedevice") check(label, *k);
    }
    for (const char* f : {"open1", "br1", "br2", "br3", "dr1", "dr2", "use6", "use7", "open3",
                          "open4", "open5", "pan8", "open7", "use11", "use12", "open10", "open11",
                          "use14", "use17", "open15", "use20", "use21", "ac", "use19", "pan11",
                          "use1", "use2", "use3", "use4", "use5", "use9"})
      room->setFlag(f);
  }
}

}  // namespace level4test
