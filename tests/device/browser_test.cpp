// The system browser opener: the address reaches the opener as one argument, untouched by any
// shell, only for the schemes it opens, and the child is reaped.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "device/browser.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Children of this process that have ended but not been reaped.
int zombieChildren() {
  int n = 0;
  std::string me = std::to_string(::getpid());
  for (auto& e : fs::directory_iterator("/proc")) {
    std::string stat = devtest::readAll((e.path() / "stat").string());
    auto close = stat.rfind(')');
    if (close == std::string::npos || close + 4 > stat.size()) continue;
    std::istringstream rest(stat.substr(close + 2));
    std::string state, ppid;
    rest >> state >> ppid;
    n += state == "Z" && ppid == me;
  }
  return n;
}

class BrowserTest : public ::testing::Test {
 protected:
  devtest::TempDir tmp;
  std::string record = tmp / "args", opener = tmp / "opener";

  void SetUp() override {
    // Writes its argument count and then each argument on a line of its own.
    devtest::writeAll(opener, "#!/bin/sh\n{ echo $#; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
                                  record + ".part' && mv '" + record + ".part' '" + record + "'\n");
    ::chmod(opener.c_str(), 0755);
  }

  // The recorded arguments, waiting up to 3 s for the opener to run.
  std::optional<std::string> recorded() {
    for (int i = 0; i < 300 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!fs::exists(record)) return std::nullopt;
    std::string r = devtest::readAll(record);
    fs::remove(record);
    return r;
  }
};

TEST_F(BrowserTest, AddressIsOneArgumentNeverSeenByAShell) {
  device::SystemBrowser browser({opener});
  std::string pwned = tmp / "pwned";
  for (std::string url : {"https://example.com/a b;c'd\"e$(touch " + pwned + ")`touch " + pwned + "`&&x|y>z",
                          std::string("HTTP://example.com/?q=1&r=2"), std::string("market://details?id=x.y"),
                          std::string("itms-apps://itunes.example/app/id1")}) {
    SCOPED_TRACE(url);
    ASSERT_TRUE(browser.launch(url));
    EXPECT_EQ(recorded(), "1\n" + url + "\n");
  }
  EXPECT_FALSE(fs::exists(pwned));
  bool reaped = false;
  for (int i = 0; i < 200 && !(reaped = zombieChildren() == 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(reaped);
}

TEST_F(BrowserTest, OtherAddressesOpenNothing) {
  device::SystemBrowser browser({opener});
  for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "http:",
                          "https://", "market:", "-h", "example.com"}) {
    EXPECT_FALSE(browser.launch(url)) << url;
    browser.open(url);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(record));
}

TEST_F(BrowserTest, MissingOpenerIsReportedNotFatal) {
  device::SystemBrowser browser({tmp / "no-such-opener"});
  EXPECT_FALSE(browser.launch("https://example.com/"));
}

}  // namespace
