#include "fixture.h"
#include "rooms/art_layout.h"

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

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption, and every child lies within its object's box: on every view and in every
// open panel, at the start and with every stage reached (the room view's wheel still offering
// item 17).
TEST_F(Level4, CaptionsStayClearAndChildrenInsideTheirObjects) {
  std::vector<std::string> labels{"bg1"};
  for (int n = 1; n <= 31; ++n) labels.push_back("zoom" + std::to_string(n));
  auto roomWide = [](const stage::DisplayObject& d) {
    return d.name().rfind("panel", 0) == 0 && d.name() != "panel_stop_mc";
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& label : labels) {
      go(label);
      artlayout::expectCaptionsApart(artlayout::checkCaptions(label, *room, roomWide));
    }
    for (int n = 1; n <= 10; ++n) {
      auto* panel = room->findAs<stage::Clip>("panel" + std::to_string(n));
      ASSERT_NE(panel, nullptr) << n;
      panel->setPos(557, 309);
      panel->setVisible(true);
      for (auto& k : panel->children())
        if (auto* content = dynamic_cast<stage::Clip*>(k.get());
            content && !k->name().empty() && k->name().rfind("close", 0) != 0)
          for (int f = 1; f <= content->totalFrames(); ++f) {
            content->gotoAndStop(f);
            auto where = "panel" + std::to_string(n) + " frame " + std::to_string(f);
            artlayout::expectCaptionsApart(artlayout::checkCaptions(where, *panel));
          }
      panel->setPos(594.15, 1406.3);
      panel->setVisible(false);
    }
    for (const char* f : {"open1", "br1", "br2", "br3", "dr1", "dr2", "use6", "use7", "open3",
                          "open4", "open5", "pan8", "open7", "use11", "use12", "open10", "open11",
                          "use14", "use17", "open15", "use20", "use21", "ac", "use19", "pan11",
                          "use1", "use2", "use3", "use4", "use5", "use9"})
      room->setFlag(f);
  }
}

// The strip's icons, each in a slot of the window, are captioned by what the item is and their
// captions fit and stay apart.
TEST_F(Level4, StripIconsNameTheirItems) {
  for (int first = 1; first <= 36; first += 5) {
    int last = std::min(first + 4, 36);
    for (int i = first; i <= last; ++i) {
      auto* place = room->slot(1 + i - first);
      room->icon(i)->setPos(place->x(), place->y());
    }
    auto where = "icons " + std::to_string(first) + " to " + std::to_string(last);
    artlayout::expectCaptionsApart(artlayout::checkCaptions(where, *room->strip()));
    for (int i = first; i <= last; ++i) room->icon(i)->setPos(-200, 675);
  }
}

}  // namespace level4test
