// Level packages: what the loader accepts and refuses, the sample packages, and the download
// road of the level host.
#include <fstream>
#include <sstream>

#include "shell/package.h"
#include "stage/trace.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

std::string samplePackage(int n) {
  // Binary mode keeps the bytes as stored, since the digest check compares them exactly. A file
  // that can't be opened yields an empty string here instead of an error, so a caller has to test
  // for that itself.
  std::ifstream in(std::string(ESCAPE_ART_DIR) + "/packages/game/escape/level" + std::to_string(n) + ".json",
                   std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A package of level 12 whose root clip has two frames (the second labelled "end") and a
// child "exit_btn", with `actions` as the root's action object.
std::string packageWith(const std::string& actions, const std::string& head = R"("level": 12, "root": "level12")",
                        int frames = 2, const std::string& exitSpan = "[1, 2]") {
  // The arguments are pasted in verbatim, so a test can bend one part and keep the rest valid;
  // passing a head with "level": 13, for instance, gives a package that claims another level. The
  // label "end" stays on frame 2 whatever the frame count, so pass at least 2 frames. The closing
  // braces end the actions, the package object and the document.
  return R"({"symbols": {"level12": {"kind": "clip", "frames": )" + std::to_string(frames) + R"(, "labels": {"end": 2},
             "children": [{"symbol": "b", "name": "exit_btn", "span": )" + exitSpan + R"(}]},
             "b": {"kind": "button", "rects": [{"x": 0, "y": 0, "w": 10, "h": 10}]}},
           "package": {)" + head + R"(, "actions": {"level12": )" + actions + "}}}";
}

TEST(PackageLoader, AcceptsTheClosedSetOfActions) {
  // Frame jumps are given once by label and once by number, and a delay carries its own nested
  // list, so the accepted forms of an argument are covered along with the plain names.
  auto pkg = shell::parsePackage(packageWith(R"({"frames": {"1": ["stop", {"gotoAndStop": "end"}],
      "2": [{"gotoAndPlay": 1}, "play"]}, "taps": {"exit_btn": ["hideOptions", "scoreFunc", "incFunc",
      "interAdFun", "showOphide", "hideOphide", {"after": 400, "do": [{"page": "escapepage"}]},
      {"page": "levelpage"}]}})"), 12);
  ASSERT_TRUE(pkg);
  EXPECT_EQ(pkg->root, "level12");
  auto& acts = *pkg->actions.at("level12");
  EXPECT_EQ(acts.frames.at(1).size(), 2u);
  // The tap list has eight entries because the delay counts as one; the page change inside its
  // "do" belongs to the delay. Taps are held as a sequence of name and list pairs, while frames
  // are looked up by number.
  EXPECT_EQ(acts.taps.at(0).second.size(), 8u);
}

TEST(PackageLoader, RefusesAnythingOutsideIt) {
  struct Case { const char* what; std::string bytes; };
  // The cases built with packageWith start from a valid two-frame package and spoil one thing, so
  // a jump to 9 or a script for frame 3 is refused for its range and not for its form. The nested
  // case holds five delays inside one another. The frame count 2147483647 is the largest 32-bit
  // int, which must be refused before anything is sized by it.
  const Case cases[] = {
      {"not JSON", "{\"symbols\": "},
      {"broken art", R"({"symbols": {"level12": {"kind": "clip", "children": [{"symbol": "none"}]}}, "package": {"level": 12, "root": "level12"}})"},
      {"no package object", R"({"symbols": {"level12": {"kind": "clip"}}})"},
      {"another level's package", packageWith("{}", R"("level": 13, "root": "level12")")},
      {"a root that is no symbol", packageWith("{}", R"("level": 12, "root": "level99")")},
      {"a root that is no clip", packageWith("{}", R"("level": 12, "root": "b")")},
      {"an unknown key in package", packageWith("{}", R"("level": 12, "root": "level12", "code": "x")")},
      {"an unknown action", packageWith(R"({"frames": {"1": ["eval"]}})")},
      {"an unknown action object", packageWith(R"({"frames": {"1": [{"call": "incFunc"}]}})")},
      {"a shell page other than the two", packageWith(R"({"frames": {"1": [{"page": "playPage"}]}})")},
      {"a frame outside the clip", packageWith(R"({"frames": {"3": ["stop"]}})")},
      {"a frame key that is no number", packageWith(R"({"frames": {"one": ["stop"]}})")},
      {"a jump outside the clip", packageWith(R"({"frames": {"1": [{"gotoAndStop": 9}]}})")},
      {"a jump to an unknown label", packageWith(R"({"frames": {"1": [{"gotoAndStop": "nowhere"}]}})")},
      {"a delay too long", packageWith(R"({"frames": {"1": [{"after": 3600000, "do": []}]}})")},
      {"a negative delay", packageWith(R"({"frames": {"1": [{"after": -1, "do": []}]}})")},
      {"a delay of 0", packageWith(R"({"frames": {"1": [{"after": 0, "do": []}]}})")},
      {"a delay with more keys", packageWith(R"({"frames": {"1": [{"after": 1, "do": [], "x": 1}]}})")},
      {"delays nested too deep", packageWith(R"({"frames": {"1": [{"after": 1, "do": [{"after": 1, "do": [{"after": 1, "do": [{"after": 1, "do": [{"after": 1, "do": []}]}]}]}]}]}})")},
      {"a tap on a child it does not have", packageWith(R"({"taps": {"door": ["incFunc"]}})")},
      {"an unknown key in actions", packageWith(R"({"scripts": {}})")},
      {"actions that are not a list", packageWith(R"({"frames": {"1": "stop"}})")},
      {"too large", std::string(shell::kMaxPackageBytes + 1, ' ')},
      {"a clip of more frames than allowed", packageWith("{}", R"("level": 12, "root": "level12")", 2147483647)},
  };
  // The exact exception type matters: an error of another type, such as one leaking from JSON or
  // art parsing, fails the case too. The expectation is not fatal, so the remaining cases still
  // run and the label names the one that failed.
  for (auto& c : cases) EXPECT_THROW(shell::parsePackage(c.bytes, 12), shell::PackageError) << c.what;
}

TEST(PackageLoader, SamplePackagesParseAndAreTheBuildsDigests) {
  for (int n = 11; n <= 19; ++n) {
    std::string bytes = samplePackage(n);
    // Stops here on an unreadable file, which would otherwise show up as a confusing parse or
    // digest failure.
    ASSERT_FALSE(bytes.empty()) << n;
    EXPECT_NO_THROW(shell::parsePackage(bytes, n)) << n;
    // Ties the sample files to the digests built into the shell: editing a sample, even in its
    // whitespace, requires its digest to be updated as well.
    EXPECT_TRUE(device::digestMatches(bytes, shell::packageDigest(n))) << n;
  }
  // The levels just outside the range 11 to 19 have no digest, and an empty string stands for
  // that.
  EXPECT_TRUE(shell::packageDigest(10).empty());
  EXPECT_TRUE(shell::packageDigest(20).empty());
}

// Drives the host's download path through a scripted HTTP device. A reply can be set before or
// after the level is entered, because nothing arrives until deliver() polls; tests use that gap to
// leave or change levels while a request is still open.
class Download : public ShellRun {
 protected:
  stage::Container* area() { return shell->childAs<stage::Container>("cont_mc"); }
  // The indicator is looked up first because it is not a child on every page, and a missing one
  // counts as hidden.
  bool loaderShown() { return shell->child("loader_mc") && shell->child("loader_mc")->visible(); }
  std::string url(int n) { return shell->URLArray[n]; }
  void serve(int n, std::string body) { dev.http->reply(url(n), {true, 200, std::move(body), {}}); }
  void deliver() {
    dev.http->poll();
    // Passes no time, so a level clock started by the delivery still has its full first second
    // ahead when a test begins counting.
    run(0);
  }
};

TEST_F(Download, AGoodPackageIsShownWithItsLevelsClockCounting) {
  toTitle();
  // Remembers the room held before the visit, so the test can show that a downloaded package
  // leaves bgClip untouched.
  auto* room = shell->bgClip.get();
  serve(12, samplePackage(12));
  enterLevel(12);
  EXPECT_TRUE(loaderShown());
  ASSERT_EQ(dev.http->requested.size(), 1u);
  EXPECT_EQ(dev.http->requested[0], url(12));
  EXPECT_EQ(area()->numChildren(), 0u);
  deliver();
  EXPECT_FALSE(loaderShown());
  ASSERT_EQ(area()->numChildren(), 1u);
  EXPECT_EQ(shell->bgClip.get(), room);  // a package is not the built-in room
  EXPECT_TRUE(shell->clockRunning(12));
  EXPECT_EQ(countAfter(12, 3000), 3);
  // Its exit ends level 12 on the shell.
  tapObj(area()->children()[0]->root() ? static_cast<stage::Container*>(area()->children()[0].get())->child("exit_btn") : nullptr);
  EXPECT_FALSE(shell->clockRunning(12));
  EXPECT_FALSE(shell->options()->visible());
  // The clock counted 3 seconds above, so the stored score must be the one for 3. Reading the
  // flushed data shows that it was written out and not just held in memory.
  EXPECT_EQ(store().flushed().at("gameScore12"), shell::scoreFor(3));
  run(400);
  EXPECT_EQ(shell->currentLabel(), "escapepage");
}

TEST_F(Download, APackageThatCannotBeShownLeavesTheLoader) {
  std::string good = samplePackage(14);
  std::string altered = good;
  // Flips the lowest bit of the middle byte. The length stays the same, so a size check alone
  // would not notice the change.
  altered[altered.size() / 2] ^= 1;
  std::string malformedButMatching = "{\"symbols\": {}}";
  struct Case { const char* what; std::optional<device::Reply> reply; };
  // The oversized body is a good package followed by spaces, which JSON permits at the end, and
  // exceeds the limit by the length of the good package. An empty optional means that no reply is
  // scripted at all.
  const Case cases[] = {
      {"one byte altered", device::Reply{true, 200, altered, {}}},
      {"a server error", device::Reply{false, 500, {}, "HTTP 500"}},
      {"no answer", std::nullopt},
      {"oversized", device::Reply{true, 200, good + std::string(shell::kMaxPackageBytes, ' '), {}}},
  };
  for (auto& c : cases) {
    // The shell goes before the runtime it runs on. A new scripted device is then installed before
    // the next start, so replies and requests of the previous case can't leak into this one.
    shell.reset();
    rt.reset();
    dev.http = std::make_shared<device::ScriptedHttp>();
    dev.install();
    toTitle();
    if (c.reply) dev.http->reply(url(14), *c.reply);
    enterLevel(14);
    deliver();
    EXPECT_TRUE(loaderShown()) << c.what;
    EXPECT_EQ(area()->numChildren(), 0u) << c.what;
    EXPECT_FALSE(shell->clockRunning(14)) << c.what;
  }
}

TEST_F(Download, ACompletionAfterLeavingTheHostIsDropped) {
  toTitle();
  serve(12, samplePackage(12));
  enterLevel(12);
  shell->gotoAndStop("levelpage");
  deliver();  // arrives on the select page
  EXPECT_FALSE(shell->clockRunning(12));
  // Left and another level hosted before the answer: it never shows over that room.
  enterLevel(12);
  enterLevel(3);
  shell->gotoAndStop("levelpage");
  enterLevel(3);
  deliver();
  EXPECT_EQ(area()->numChildren(), 1u);
  // The one child is the built-in room of level 3 itself, so the count of 1 can't be met by a
  // package that replaced it.
  EXPECT_EQ(area()->children()[0], shell->bgClip);
  EXPECT_FALSE(shell->clockRunning(12));
  // Entering the same level again fetches it again; only the new answer is shown.
  shell->gotoAndStop("levelpage");
  enterLevel(13);
  // The reply is set between two visits that request the same address. Matching an answer by
  // address or level number would not tell the visits apart; a count of one child shows that the
  // first visit's answer was not added as well.
  serve(13, samplePackage(13));
  shell->gotoAndStop("levelpage");
  enterLevel(13);
  deliver();
  EXPECT_EQ(area()->numChildren(), 1u);
  EXPECT_TRUE(shell->clockRunning(13));
}

// Well-formed packages whose frames jump to each other, at once or after delays that fan out:
// the game neither overflows its stack nor piles up timers, and the shell stays where it is.
TEST_F(Download, PackagesWhoseJumpsLoopNeitherRecurseWithoutEndNorMultiply) {
  struct Case { const char* what; const char* actions; };
  const Case cases[] = {
      {"two frames jumping to each other", R"({"frames": {"1": [{"gotoAndStop": 2}], "2": [{"gotoAndStop": 1}]}})"},
      {"a frame jumping to the other and back by label",
       R"({"frames": {"1": [{"gotoAndPlay": "end"}], "2": ["stop", {"gotoAndStop": 1}]}})"},
      {"delayed jumps that show each frame twice, multiplying at every step",
       R"({"frames": {"1": [{"after": 1, "do": [{"gotoAndStop": 2}, {"gotoAndStop": 1}, {"gotoAndStop": 2}, {"gotoAndStop": 1}]}],
                      "2": [{"after": 1, "do": [{"gotoAndStop": 1}, {"gotoAndStop": 2}, {"gotoAndStop": 1}, {"gotoAndStop": 2}]}]}})"},
  };
  toTitle();
  // No reply is scripted for level 12, so the host page stays open with an empty area, into which
  // the test puts its own packages.
  enterLevel(12);
  for (auto& c : cases) {
    auto pkg = shell::instantiatePackage(shell::parsePackage(packageWith(c.actions), 12));
    ASSERT_TRUE(pkg) << c.what;
    // Timers already waiting belong to the shell, so the limit is measured from this count.
    std::size_t before = rt->sched().pending();
    area()->addChild(pkg);
    // Steps by 1 ms and quits as soon as the limit is passed. In the third case a firing timer
    // shows four frames, and each showing asks for another timer: unbounded, that is 4, 16, 64 and
    // so on, over a million after ten steps. Quitting early turns such growth into a failed
    // expectation instead of a test that hangs.
    for (int ms = 0; ms < 200 && rt->sched().pending() <= before + shell::kMaxPendingDelays; ++ms) run(1);
    EXPECT_LE(rt->sched().pending(), before + shell::kMaxPendingDelays) << c.what;
    EXPECT_EQ(shell->currentLabel(), "addlevel") << c.what;
    // Empties the area so that the next case doesn't run beside this one.
    area()->removeChild(*pkg);
  }
}

// Three frames whose lists each hold two jumps would nest to the showing limit with two
// branches each, some 2^32 showings in one callback: the package is stopped once it has spent
// its actions for the instant, and runs none after.
TEST_F(Download, JumpsThatFanOutStopThePackageOnceItsActionsAreSpent) {
  toTitle();
  enterLevel(12);
  auto pkg = std::dynamic_pointer_cast<stage::Clip>(shell::instantiatePackage(shell::parsePackage(
      packageWith(R"({"frames": {"1": [{"gotoAndStop": 3}, {"gotoAndStop": 1}], "2": [{"gotoAndStop": 1}, {"gotoAndStop": 2}],
                      "3": [{"gotoAndStop": 2}, {"gotoAndStop": 3}]},
                      "taps": {"exit_btn": ["incFunc"]}})", R"("level": 12, "root": "level12")", 3, "[1, 3]"),
      12)));
  ASSERT_TRUE(pkg);
  stage::setTrace(true);
  testing::internal::CaptureStderr();
  // Adding the clip to the stage runs its first frame's list at once, so the capture needs to
  // surround just this call.
  area()->addChild(pkg);
  std::string trace = testing::internal::GetCapturedStderr();
  stage::setTrace(false);
  EXPECT_NE(trace.find("package of level 12 stopped: more than " + std::to_string(shell::kMaxActionsPerInstant) +
                       " actions at one instant"), std::string::npos);
  // Taken after the stop. The tap's incFunc would flush the store, so an unchanged flush count,
  // like an unchanged frame, shows that no further action ran.
  int frame = pkg->currentFrame(), flushes = store().flushes();
  run(400);
  tapObj(pkg->child("exit_btn"));
  EXPECT_EQ(pkg->currentFrame(), frame);
  EXPECT_EQ(store().flushes(), flushes);
  EXPECT_EQ(shell->currentLabel(), "addlevel");
}

// Only frames with actions get scripts (a clip may have thousands of frames); taps reach the
// child on every frame it is shown on, with actions or without, and after it is made afresh.
TEST_F(Download, TapsReachTheirChildOnFramesWithoutActions) {
  toTitle();
  enterLevel(12);
  auto pkg = std::dynamic_pointer_cast<stage::Clip>(shell::instantiatePackage(shell::parsePackage(
      packageWith(R"({"frames": {"1": ["stop"]}, "taps": {"exit_btn": ["incFunc"]}})",
                  R"("level": 12, "root": "level12")", stage::kMaxFrames, "[3, 10000]"),
      12)));
  ASSERT_TRUE(pkg);
  area()->addChild(pkg);
  run(0);
  // The child's span starts at frame 3, so it doesn't exist yet and its tap can't have been
  // attached when the package was first shown.
  EXPECT_EQ(pkg->child("exit_btn"), nullptr);
  int flushes = store().flushes();
  // Jumps forward into the span, back to its first frame and on to its last one. None of these has
  // a frame script.
  for (int frame : {9000, 3, 10000}) {
    pkg->gotoAndStop(frame);
    tapObj(pkg->child("exit_btn"));
    // One tap must add exactly one flush: a lost handler adds none, and a handler attached again
    // on a later frame would add two.
    EXPECT_EQ(store().flushes(), ++flushes) << frame;
  }
}

TEST_F(Download, APackageThatEndsItsLevelOnItsFirstFrameLeavesNoClockRunning) {
  toTitle();
  enterLevel(12);
  std::string bytes = packageWith(
      R"({"frames": {"1": ["stop", "hideOptions", "scoreFunc", "incFunc", {"page": "escapepage"}]}})");
  // A host of the test's own lets it choose the address and digest; the shell would hold these
  // bytes against the built-in digest of level 12 and refuse them. It must outlive deliver(),
  // which completes its request.
  shell::PackageHost host(*shell);
  host.request(12, "http://levels.test/level12", device::sha256Hex(bytes));
  dev.http->reply("http://levels.test/level12", {true, 200, bytes, {}});
  deliver();
  EXPECT_EQ(shell->currentLabel(), "escapepage");
  // The first frame's actions end the level and change the page while the package is still being
  // put on stage. A clock started after that point without looking again would count for a level
  // that is already over.
  EXPECT_FALSE(shell->clockRunning(12));
  EXPECT_EQ(countAfter(12, 3000), 0);
}

TEST_F(Download, PackageActionsReachTheShellOnlyWhileShown) {
  toTitle();
  enterLevel(12);
  auto pkg = shell::instantiatePackage(shell::parsePackage(
      packageWith(R"({"frames": {"1": ["stop"]}, "taps": {"exit_btn": [{"after": 1000, "do": ["incFunc", {"page": "escapepage"}]}]}})"),
      12));
  ASSERT_TRUE(pkg);
  area()->addChild(pkg);
  // Starts the 1000 ms delay while the package is still on stage. The local pointer keeps the clip
  // alive after the page change, so its actions are held back because it is no longer shown, not
  // because it was destroyed.
  tapObj(static_cast<stage::Container*>(pkg.get())->child("exit_btn"));
  shell->gotoAndStop("levelpage");  // left before the delayed actions
  // Read after leaving, so that a write made by the page change itself isn't mistaken for one by
  // the delayed incFunc.
  int flushes = store().flushes();
  run(1000);
  EXPECT_EQ(shell->currentLabel(), "levelpage");
  EXPECT_EQ(store().flushes(), flushes);
}

}  // namespace
}  // namespace shelltest
