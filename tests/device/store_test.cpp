// The file store: round trips, atomic flushes under SIGKILL, corrupt files set aside, names
// and values refused, and where the data lives by default.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "device/doubles.h"
#include "device/store.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using devtest::readAll;
using devtest::TempDir;
using devtest::writeAll;

TEST(FileStore, RoundTripThroughTheFileMakingTheFolder) {
  TempDir tmp;
  std::string dir = tmp / "a/b";
  {
    device::FileStores stores(dir);
    auto s = stores.open("Keltrum");
    EXPECT_EQ(stores.open("Keltrum"), s);  // one store per name while held
    EXPECT_FALSE(s->get("selectCnt"));
    s->set("selectCnt", 16);
    s->set("timeCount3", 40);
    s->set("ratio", -0.125);
    ASSERT_TRUE(s->flush());
    s->set("unflushed", 1);
  }
  auto j = nlohmann::json::parse(readAll(dir + "/Keltrum.json"));
  EXPECT_EQ(j, nlohmann::json::parse(R"({"selectCnt":16,"timeCount3":40,"ratio":-0.125})"));
  device::FileStores again(dir);
  auto s = again.open("Keltrum");
  EXPECT_EQ(s->get("selectCnt"), 16.0);
  EXPECT_EQ(s->get("ratio"), -0.125);
  EXPECT_FALSE(s->get("unflushed"));
  EXPECT_FALSE(again.open("Other")->get("selectCnt"));
}

// A child flushes sets in which every key holds the same n, n rising; it is killed at random
// moments. The file must always parse, hold one consistent set, and never go backwards.
TEST(FileStore, KilledMidFlushLeavesOldOrNewContents) {
  TempDir tmp;
  std::string dir = tmp / "data";
  std::mt19937 rng(7);
  double last = 0;
  int sawNew = 0;
  for (int round = 0; round < 30; ++round) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      device::FileStores stores(dir);
      auto s = stores.open("Keltrum");
      double n = s->get("k0").value_or(0);
      for (;;) {
        n += 1;
        for (int k = 0; k < 40; ++k) s->set("k" + std::to_string(k), n);
        s->flush();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 8000));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    std::string file = dir + "/Keltrum.json";
    if (!fs::exists(file)) continue;
    auto j = nlohmann::json::parse(readAll(file), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "torn file in round " << round;
    ASSERT_EQ(j.size(), 40u);
    double n = j["k0"].get<double>();
    for (auto& [k, v] : j.items()) ASSERT_EQ(v.get<double>(), n) << k << " mixes flushes";
    ASSERT_GE(n, last);
    sawNew += n > last;
    last = n;
  }
  EXPECT_GT(sawNew, 0);
  for (auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".corrupt"), std::string::npos);
  // Opening the store again clears the temporary files that the kills left.
  device::FileStores again(dir);
  EXPECT_EQ(again.open("Keltrum")->get("k0"), last);
  for (auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST(FileStore, OnlyItsOwnTemporariesAreRemovedWhenOpened) {
  TempDir tmp;
  writeAll(tmp / "Keltrum.json", R"({"a": 1})");
  const char* gone[] = {"Keltrum.json.tmp-a1B2c3", "Keltrum.json.tmp-XXXXXX"};
  const char* kept[] = {"Keltrum.json.tmp-abc", "Keltrum.json.tmp-abcdefg", "Other.json.tmp-a1B2c3",
                        "Keltrum.json.corrupt", "xKeltrum.json.tmp-a1B2c3"};
  for (auto* n : gone) writeAll(tmp / n, "{");
  for (auto* n : kept) writeAll(tmp / n, "{");
  device::FileStores stores(tmp.path.string());
  EXPECT_EQ(stores.open("Keltrum")->get("a"), 1.0);
  for (auto* n : gone) EXPECT_FALSE(fs::exists(tmp / n)) << n;
  for (auto* n : kept) EXPECT_TRUE(fs::exists(tmp / n)) << n;
}

// A FIFO (or a link to a device) in place of the file is refused without being opened for a
// blocking read: the store starts empty and never writes over it. Run in a child with an alarm,
// so that a store that blocks fails the test instead of hanging it.
TEST(FileStore, AFileThatIsNotRegularIsRefusedWithoutBlocking) {
  for (const char* kind : {"fifo", "device"}) {
    SCOPED_TRACE(kind);
    TempDir tmp;
    std::string file = tmp / "Keltrum.json";
    if (std::string(kind) == "fifo")
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    else
      fs::create_symlink("/dev/zero", file);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::alarm(10);
      device::FileStores stores(tmp.path.string());
      auto s = stores.open("Keltrum");
      s->set("a", 1);
      ::_exit(!s->get("selectCnt") && !s->flush() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_TRUE(fs::is_fifo(file) || fs::is_symlink(file));
  }
}

TEST(FileStore, CorruptFileIsSetAsideAndStoreStartsEmpty) {
  const char* bad[] = {"", "{\"selectCnt\": 16", "not json", "[1, 2]", "16",
                       R"({"selectCnt": "16"})", R"({"a": true})", R"({"a": null})", R"({"a": {"b": 1}})"};
  for (bool taken : {false, true})
  for (const char* text : bad) {
    SCOPED_TRACE(std::string(text) + (taken ? " (a .corrupt file exists)" : ""));
    TempDir tmp;
    std::string file = tmp / "Keltrum.json";
    writeAll(file, text);
    if (taken) writeAll(file + ".corrupt", "set aside before");
    device::FileStores stores(tmp.path.string());
    auto s = stores.open("Keltrum");
    EXPECT_FALSE(s->get("selectCnt"));
    EXPECT_FALSE(fs::exists(file));
    if (taken) {
      EXPECT_EQ(readAll(file + ".corrupt"), "set aside before");
    }
    EXPECT_EQ(readAll(file + (taken ? ".corrupt.1" : ".corrupt")), text);
    s->set("selectCnt", 17);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(nlohmann::json::parse(readAll(file))["selectCnt"], 17);
  }
}

TEST(FileStore, UnreadableFileIsNeverWrittenOver) {
  TempDir tmp;
  fs::create_directories(tmp.path / "Keltrum.json" / "inside");
  device::FileStores stores(tmp.path.string());
  auto s = stores.open("Keltrum");
  s->set("selectCnt", 16);
  EXPECT_FALSE(s->flush());
  EXPECT_TRUE(fs::exists(tmp.path / "Keltrum.json" / "inside"));
}

// A data folder that takes no file is said once at start; the flushes after it fail and say
// nothing more.
TEST(FileStore, FlushFailsWhenTheFolderCannotBeMade) {
  TempDir tmp;
  writeAll(tmp / "file", "x");
  device::FileStores stores(tmp / "file/data");
  testing::internal::CaptureStderr();
  auto why = stores.checkWritable();
  auto s = stores.open("Keltrum");
  s->set("a", 1);
  EXPECT_FALSE(s->flush());
  EXPECT_FALSE(s->flush());
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(why);
  EXPECT_EQ(err, "escape: progress store: " + *why + "; progress will not be kept\n");
}

// A folder that can be written, or made, is checked without leaving anything behind.
TEST(FileStore, WritableFolderIsCheckedLeavingNothing) {
  TempDir tmp;
  device::FileStores fine(tmp / "new/data");
  EXPECT_EQ(fine.checkWritable(), std::nullopt);
  EXPECT_EQ(device::unwritableFolder(tmp.path.string()), std::nullopt);
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()), 0);
}

// Of flushes failing in a row only the first is said; one that succeeds ends the run of them.
TEST(FileStore, FailedFlushesInARowAreReportedOnce) {
  TempDir tmp;
  writeAll(tmp / "data", "x");
  device::FileStores stores(tmp / "data");
  auto s = stores.open("Keltrum");
  s->set("a", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(s->flush());
  EXPECT_FALSE(s->flush());
  fs::remove(tmp.path / "data");
  EXPECT_TRUE(s->flush());
  fs::remove_all(tmp.path / "data");
  writeAll(tmp / "data", "x");
  EXPECT_FALSE(s->flush());
  std::string err = testing::internal::GetCapturedStderr();
  auto lines = std::count(err.begin(), err.end(), '\n');
  EXPECT_EQ(lines, 2) << err;
}

TEST(StoreNames, OnlyPlainNamesAreOpened) {
  TempDir tmp;
  device::FileStores files(tmp.path.string());
  device::MemoryStores memory;
  for (const char* name : {"", "../Keltrum", "a/b", "a.b", ".", "Kel trum", "Kel\ntrum", "Kélt"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(files.open(name), std::invalid_argument);
    EXPECT_THROW(memory.open(name), std::invalid_argument);
  }
  for (const char* name : {"Keltrum", "a_b-9", "X"}) {
    EXPECT_NE(files.open(name), nullptr);
    EXPECT_NE(memory.open(name), nullptr);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()), 0);
}

// JSON holds finite numbers only: such a value would make the next start find a corrupt file.
TEST(StoreValues, NonFiniteValuesAreNotStored) {
  TempDir tmp;
  device::FileStores files(tmp.path.string());
  device::MemoryStores memory;
  for (auto s : {files.open("Keltrum"), memory.open("Keltrum")}) {
    s->set("a", 1);
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) s->set("a", v);
    EXPECT_EQ(s->get("a"), 1.0);
    EXPECT_TRUE(s->flush());
  }
  device::FileStores again(tmp.path.string());
  EXPECT_EQ(again.open("Keltrum")->get("a"), 1.0);
}

TEST(DataDir, FollowsXdgThenHome) {
  auto keep = [](const char* n) -> std::optional<std::string> {
    const char* v = std::getenv(n);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
  struct Case {
    const char* xdg;
    const char* want;
  } cases[] = {{"/x/data", "/x/data/escape"}, {nullptr, "/h/.local/share/escape"},
               {"", "/h/.local/share/escape"}, {"relative", "/h/.local/share/escape"}};
  ::setenv("HOME", "/h", 1);
  for (auto& c : cases) {
    if (c.xdg)
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(device::defaultDataDir(), c.want) << (c.xdg ? c.xdg : "(unset)");
  }
  auto restore = [](const char* n, const std::optional<std::string>& v) {
    v ? ::setenv(n, v->c_str(), 1) : ::unsetenv(n);
  };
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}

}  // namespace
