// The doubles other areas test with, and the probes play scripts read.
#include <gtest/gtest.h>

#include "device/ads.h"
#include "device/doubles.h"
#include "device/setup.h"
#include "stage/runtime.h"

namespace {

TEST(Probes, ReadTheHeadlessServices) {
  stage::Runtime rt;
  device::Services s = device::makeHeadlessServices({});
  device::installProbes(rt, s);
  // Throws, and so fails the test, when the probe has no value or holds something other than a
  // number.
  auto num = [&](const char* n) { return std::get<double>(rt.readProbe(n).value()); };
  for (const char* n : {"ads.banner", "ads.shown", "ads.loads", "links.count", "music.playing",
                        "music.starts", "app.quit"})
    EXPECT_EQ(num(n), 0) << n;
  s.ads->showBanner("b");
  s.ads->loadInterstitial("f");
  // The advert has to finish loading first, or the showing below would not count.
  rt.sched().runFor(device::StandInAds::kLoadMs);
  s.ads->showInterstitial();
  s.browser->open("https://example.com/a");
  s.browser->open("");  // opens nothing
  s.audio->playMusic("bgSound", 2147483647);
  s.audio->playMusic("bgSound", 2147483647);
  s.lifecycle->quit();
  EXPECT_EQ(num("ads.banner"), 1);
  EXPECT_EQ(num("ads.shown"), 1);
  EXPECT_EQ(num("ads.loads"), 1);
  EXPECT_EQ(num("links.count"), 1);
  EXPECT_EQ(std::get<std::string>(rt.readProbe("links.last").value()), "https://example.com/a");
  EXPECT_EQ(num("music.playing"), 1);
  // Starting the same track twice counts two starts, while music.playing stays at 1.
  EXPECT_EQ(num("music.starts"), 2);
  EXPECT_EQ(num("app.quit"), 1);
  EXPECT_TRUE(rt.quitRequested());
  s.audio->stopAll();
  EXPECT_EQ(num("music.playing"), 0);
  // The runtime still holds the probes at this point, so they must cope with services that no
  // longer exist.
  s = {};  // services gone: probes read 0
  EXPECT_EQ(num("ads.banner"), 0);
}

TEST(MemoryStore, KeepsWhatWasFlushedApart) {
  device::MemoryStores stores;
  auto s = stores.store("Keltrum");
  // Opening the same name again yields the very same store, not a second one with equal contents.
  EXPECT_EQ(stores.open("Keltrum"), s);
  s->set("a", 1);
  EXPECT_TRUE(s->flush());
  s->set("a", 2);
  s->failFlushes = true;
  EXPECT_FALSE(s->flush());
  // The failed flush leaves the two views apart: reading gives the new 2, the flushed copy still
  // has 1.
  EXPECT_EQ(s->get("a"), 2.0);
  EXPECT_EQ(s->flushed().at("a"), 1.0);
  // The failed attempt is counted too.
  EXPECT_EQ(stores.flushes(), 2);
}

TEST(ScriptedHttp, DeliversFromPollAndHonoursDrops) {
  device::ScriptedHttp http;
  http.reply("u1", {true, 200, "body", {}});
  std::vector<std::string> got;
  // Declared ahead of the first callback, which reads it during poll, after the second get has
  // filled it in.
  device::RequestId second = 0;
  http.get("u1", [&](const device::Reply& r) {
    got.push_back("1 " + r.body);
    http.drop(second);  // dropped by an earlier callback of the same poll
    // A request made inside a callback waits for the next poll, so "3" is missing after the first
    // one.
    http.get("u1", [&](const device::Reply&) { got.push_back("3"); });
  });
  second = http.get("u1", [&](const device::Reply&) { got.push_back("2"); });
  EXPECT_TRUE(got.empty());
  http.poll();
  EXPECT_EQ(got, std::vector<std::string>{"1 body"});
  http.poll();
  EXPECT_EQ(got, (std::vector<std::string>{"1 body", "3"}));
  bool failed = false;
  // No reply was scripted for this address, so it fails, and does so from poll as well.
  http.get("elsewhere", [&](const device::Reply& r) { failed = !r.ok && r.body.empty(); });
  http.poll();
  EXPECT_TRUE(failed);
  EXPECT_FALSE(http.pending());
}

TEST(Random, FractionsInRangeAndSeedsRepeat) {
  device::SeededRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    double x = a.next01();
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 1);
    EXPECT_EQ(x, b.next01());
    // The generator with the other seed has to differ only once in the 1000 draws, since single
    // values may coincide.
    differs |= x != c.next01();
  }
  EXPECT_TRUE(differs);
  device::ScriptedRandom r({0, 0.9999999});
  // Used once the two listed values are spent, so the third draw gives 0.5.
  r.fallback = 0.5;
  EXPECT_EQ(r.next01(), 0);
  EXPECT_EQ(r.next01(), 0.9999999);
  EXPECT_EQ(r.next01(), 0.5);
}

}  // namespace
