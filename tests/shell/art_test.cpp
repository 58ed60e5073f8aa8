// The shell's art holds every page, label and named child that the shell's code reaches, and
// reads on screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "../rooms/art_layout.h"
#include "shell_fixture.h"
#include "stage/art.h"

namespace {

TEST(ShellArt, HoldsEveryInstanceTheShellReachesOnItsPage) {
  auto lib = stage::Library::load(std::string(ESCAPE_ART_DIR) + "/shell.json", "shell");
  std::vector<std::pair<std::string, std::string>> names = {
      {"playPage", "play_btn"},       {"playPage", "sound1"},         {"playPage", "Rate_mc"},
      {"levelpage", "coml.comlevel"}, {"levelpage", "nextlevel"},     {"levelpage", "prevlevel"},
      {"levelpage", "more_btn"},      {"addlevel", "cont_mc"},        {"addlevel", "loader_mc"},
      {"addlevel", "options"},        {"addlevel", "ophide"},         {"escapepage", "levelscore_txt"},
      {"escapepage", "nextbtnn"},     {"escapepage", "Rate_mc"},      {"escapepage", "more_btn"},
      {"escapepage", "levelnumber_txt"}, {"escapepage", "leveltime_txt"},
  };
  for (int n = 1; n <= 19; ++n) names.emplace_back("levelpage", "coml.comlevel.levl" + std::to_string(n));
  // The panel, its blocker and the exit dialog stand on every page, from frame 1.
  for (std::string page : {"", "playPage", "levelpage", "addlevel", "escapepage"})
    for (std::string path : {"stopPanel", "optionsPanel.closeOp", "optionsPanel.menuBtn", "optionsPanel.sound",
                             "optionsPanel.walk_mc", "optionsPanel.levelSelectBtn", "gamesClose_mc.yes_btn",
                             "gamesClose_mc.no_btn"})
      names.emplace_back(page, path);
  EXPECT_EQ(stage::lintNames(*lib, "Mainclass", {"playPage", "levelpage", "addlevel", "escapepage"}, names),
            std::vector<std::string>{});
  const stage::Symbol* main = lib->find("Mainclass");
  ASSERT_TRUE(main);
  EXPECT_EQ(main->frames, 8);
  struct Frame { const char* label; int frame; };
  for (auto f : {Frame{"playPage", 3}, Frame{"levelpage", 4}, Frame{"addlevel", 5}, Frame{"escapepage", 6}})
    EXPECT_EQ(main->frameOf(f.label), f.frame) << f.label;
  for (auto sym : {"PreloaderClass", "adfvghfjg_1651", "placeholderRoom"}) EXPECT_TRUE(lib->find(sym)) << sym;
  // No symbol of the shell may take a room's class name: the host makes rooms by that name.
  for (int n = 1; n <= 19; ++n) EXPECT_FALSE(lib->find("level" + std::to_string(n))) << n;
}

}  // namespace


namespace shelltest {

// On every page of the shell, its dialogs shown, every caption fits its box and stays clear of
// the object's children and of every other caption, and no internal label shows.
TEST_F(ShellRun, CaptionsOfEveryPageStayClearAndInsideTheirBoxes) {
  toTitle();
  auto room = [](const stage::DisplayObject& d) { return d.name() == "cont_mc"; };
  for (int page = 1; page <= shell->totalFrames(); ++page) {
    shell->gotoAndStop(page);
    run(0);
    std::string where = "page " + std::to_string(page);
    artlayout::expectCaptionsApart(artlayout::checkCaptions(where, *shell, room));
    for (const char* dialog : {"optionsPanel", "gamesClose_mc"})
      if (auto* d = at(dialog)) {
        bool shown = d->visible();
        d->setVisible(true);
        artlayout::checkCaptions(where + " " + dialog, *d);
        d->setVisible(shown);
      }
  }
}

}  // namespace shelltest

namespace shelltest {

// The level-complete page's three numbers each stand under their own label, apart from one
// another and from every caption of the page.
TEST_F(ShellRun, TheCompletePagesNumbersStandUnderTheirLabels) {
  toTitle();
  shell->gotoAndStop("escapepage");
  run(0);
  auto caps = artlayout::checkCaptions("escapepage", *shell);
  const std::pair<const char*, const char*> labelled[] = {
      {"levelnumber_txt", "Level"}, {"levelscore_txt", "Score"}, {"leveltime_txt", "Time"}};
  for (auto [field, label] : labelled) {
    auto* t = shell->childAs<stage::TextField>(field);
    ASSERT_TRUE(t && t->visible()) << field;
    auto box = t->bounds(nullptr);
    auto cap = std::find_if(caps.begin(), caps.end(), [&](auto& c) { return c.text == label; });
    ASSERT_NE(cap, caps.end()) << label;
    EXPECT_NEAR(cap->box.centre().x, box.centre().x, 1) << label;
    EXPECT_LE(cap->box.y + cap->box.h, box.y) << label;
    EXPECT_GT(cap->box.y, box.y - 60) << label << " stands far above " << field;
  }
  for (auto [field, label] : labelled) caps.push_back({field, "escapepage", shell->child(field)->bounds(nullptr)});
  artlayout::expectCaptionsApart(caps);
}

}  // namespace shelltest
