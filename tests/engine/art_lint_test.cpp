/*
 * Starts from rooms whose tables and art agree, then breaks the tables one entry at a time and
 * checks the names that the lint returns. Both tests keep a copy of the sound tables, and for each
 * case they restore it, apply one change, renew the room and lint again. The first-generation test
 * looks for one expected name among the findings, while the second-generation one compares the
 * whole list. Class registrations are linted apart from the tables, by library.
 */
#include "fixture.h"

#include "engine/toolkit/object_clip.h"
#include "rooms/lint.h"

namespace enginetest {

// The derived lint finds the room's art complete, and names what a table reaches that the art
// lacks.
TEST_F(Tiny, TheArtLintNamesWhatTheTablesReachAndTheArtLacks) {
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
  // A restore may reach a child that an earlier restore's frame brings.
  cfg.views[1].restores = {{"f1", "box", 3}, {"f2", "box.lid", 2}};
  // The room's factory copies cfg when it makes the room, so a changed table reaches the room only
  // through a renew after the change.
  renew();
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
  // The same two restores in the other order: the art places box.lid on frame 3 of the box only,
  // and here the lid is sought before any row has brought the box to that frame.
  cfg.views[1].restores = {{"f2", "box.lid", 2}, {"f1", "box", 3}};
  renew();
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{"zoom4:box.lid"});
  // Drops the restores set above, so that the copy taken below is the sound table each case starts
  // from.
  cfg = tinyConfig();
  EXPECT_EQ(roomkit::lintClasses(rt, "tiny"), std::vector<std::string>{});
  const engine::RoomConfig tables = cfg;
  struct Case {
    const char* missing;
    std::function<void(engine::RoomConfig&)> change;
  } cases[] = {
      {"bg1:hit5", [](auto& c) { c.bg1array.push_back("zoom1"); }},
      {"label zoom99", [](auto& c) { c.bg1array[1] = "zoom99"; }},
      {"zoom7:panel4.close4", [](auto& c) { c.panels.push_back({4, 30, "", {"th31"}, "fr4"}); }},
      {"storagedevice.stobj38", [](auto& c) { c.strip.items = 38; }},
      {"storagedevice.pos38", [](auto& c) { c.strip.items = 38; }},
      {"storagedevice.stobj11.txt1", [](auto& c) { c.counted.item = 11; }},
      {"storagedevice.stobj40", [](auto& c) { c.releases.push_back({2, "open5", "fr13", 40}); }},
      {"zoom4:box.hitstobj9", [](auto& c) { c.views[1].spots.push_back("box.hitstobj9"); }},
      {"zoom4:lock", [](auto& c) { c.views[1].restores.push_back({"f1", "lock", 2}); }},  // zoom6's
      {"zoom4:storagedevice.stobj12.txt1",  // a text, not a clip
       [](auto& c) { c.views[1].restores.push_back({"f1", "storagedevice.stobj12.txt1", 2}); }},
      {"zoom4:thing9", [](auto& c) { c.views[1].hideTaken.push_back(9); }},
      {"zoom2:zd3", [](auto& c) { c.views[0].retired.push_back({"zd3", {"x1"}}); }},
      {"label zoom13", [](auto& c) { c.views[0].taps[0].view = "zoom13"; }},
      {"frame 14", [](auto& c) { c.views[0].taps[0] = {.path = "zd", .frame = 14}; }},
      {"zoom4:code", [](auto& c) { c.views[1].enter.push_back(engine::go("code", 2)); }},
      {"*:nowhere", [](auto& c) { c.views[1].enter.push_back(engine::after(10, {engine::hide("nowhere")})); }},
      {"*:nowhere", [](auto& c) { c.rules.push_back({.items = {1}, .spot = 1, .then = {engine::go("nowhere", 2)}}); }},
      {"zoom4:lock", [](auto& c) {
         c.rules.push_back({.items = {1}, .spot = 1, .then = {engine::go("lock", 2)}, .view = "zoom4"});
       }},
      {"label zoom20", [](auto& c) { c.rules.push_back({.items = {1}, .spot = 1, .then = {engine::view("zoom20")}}); }},
  };
  // For example, bg1array has five entries, 0 to 4, so pushing one more makes entry 5, which needs
  // a hit5 while the art stops at hit4.
  for (auto& c : cases) {
    cfg = tables;
    c.change(cfg);
    renew();
    auto missing = roomkit::lintRoom(*this);
    // Looks for one name and not for an equal list, because a single change can leave several
    // parts lacking: 38 strip items miss both stobj38 and pos38.
    EXPECT_NE(std::find(missing.begin(), missing.end(), c.missing), missing.end()) << c.missing;
  }
  // The opposite mismatch, a class registered for a symbol that the library lacks. It comes last
  // because the registration stays in rt.
  rt.classes().add<engine::ObjectClip>("ghost", "tiny");
  EXPECT_EQ(roomkit::lintClasses(rt, "tiny"), std::vector<std::string>{"class symbol ghost"});
}

// Hotspots stand on the room view or on the close-ups whose rows say they hold hotspots of their
// own; such a close-up holds one at least.
TEST_F(Gen2, TheArtLintLooksForHotspotsOnTheCloseUpsThatHoldThem) {
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
  EXPECT_EQ(roomkit::lintClasses(rt, "g2"), std::vector<std::string>{});
  const engine::RoomConfig tables = cfg;
  struct Case {
    std::vector<std::string> missing;
    std::function<void(engine::RoomConfig&)> change;
  } cases[] = {
      {{"bg1:hit3"}, [](auto& c) { c.views[0].ownHotspots = false; }},  // zoom1's, sought on bg1 alone
      {{"bg1 or zoom1:hit5"}, [](auto& c) { c.bg1array.push_back("zoom2"); }},
      {{"zoom2:hit1..hit4"}, [](auto& c) { c.views[1].ownHotspots = true; }},
  };
  for (auto& c : cases) {
    cfg = tables;
    c.change(cfg);
    renew();
    // The whole list must match, so a finding beyond the expected one fails too.
    EXPECT_EQ(roomkit::lintRoom(*this), c.missing) << c.missing.front();
  }
}

}  // namespace enginetest
