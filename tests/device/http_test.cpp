// Downloads against a server on loopback: bodies byte for byte, failures of every kind, limits,
// dropped requests and refused schemes.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "device/http.h"
#include "loopback_server.h"

namespace {

using devtest::LoopbackServer;

// Every byte value in turn, zero and line ends included, so that text handling anywhere would
// show; 4 copies make 1024 bytes.
std::string allBytes(int copies) {
  std::string s;
  for (int c = 0; c < copies; ++c)
    for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
  return s;
}

// Any extra text goes in just before the blank line that ends the headers, so it must be whole
// header lines, each with its own line end.
std::string answer(const std::string& status, const std::string& body, std::string extra = {}) {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

// Runs on the server's worker threads. A path not listed here gets no answer, only a closed
// connection.
void serve(const std::string& path, int fd, LoopbackServer& self) {
  if (path == "/ok") {
    LoopbackServer::send(fd, answer("200 OK", allBytes(4)));
  } else if (path == "/missing") {
    LoopbackServer::send(fd, answer("404 Not Found", "no such level"));
  } else if (path == "/error") {
    LoopbackServer::send(fd, answer("500 Internal Server Error", "oops"));
  } else if (path == "/stall") {
    // Outlasts the client's time limits, yet returns early when the server stops, so teardown need
    // not sit out the 3 s.
    self.waitStop(3000);
  } else if (path == "/big") {
    LoopbackServer::send(fd, answer("200 OK", std::string(4096, 'x')));
  } else if (path == "/big-unsized") {
    // Without a Content-Length the closing connection marks the end, so the client learns the size
    // only as bytes arrive.
    LoopbackServer::send(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(4096, 'x'));
  } else if (path == "/short") {
    LoopbackServer::send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n" +
                                 std::string(10, 'y'));
  } else if (path == "/late") {
    // The delay leaves time to drop a request before its answer is sent.
    self.waitStop(150);
    LoopbackServer::send(fd, answer("200 OK", "late"));
  } else if (path == "/to-file") {
    LoopbackServer::send(fd, answer("302 Found", "", "Location: file:///etc/passwd\r\n"));
  } else if (path == "/to-ok") {
    LoopbackServer::send(fd, answer("302 Found", "", "Location: /ok\r\n"));
  }
}

// The server is declared first and so destroyed last: the client is gone before the server joins
// its threads.
class HttpTest : public ::testing::Test {
 protected:
  LoopbackServer server{serve};
  device::CurlHttp http;

  void SetUp() override {
    device::HttpLimits l;
    l.connectTimeoutMs = 2000;
    // Below the 5 s that settle allows, so a stuck transfer ends as a failed reply before the test
    // gives up.
    l.totalTimeoutMs = 2000;
    l.maxBodyBytes = 1024 * 1024;
    http.setLimits(l);
  }

  // Polls until nothing is pending; fails the test after 5 s.
  void settle() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (http.pending()) {
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "transfers never finished";
      http.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  device::Reply fetch(const std::string& url) {
    std::optional<device::Reply> got;
    int calls = 0;
    http.get(url, [&](const device::Reply& r) {
      got = r;
      ++calls;
    });
    settle();
    // One more poll after everything has settled would expose a reply delivered twice.
    http.poll();
    EXPECT_EQ(calls, 1) << url;
    return got.value_or(device::Reply{});
  }
};

TEST_F(HttpTest, WholeBodyArrivesByteForByte) {
  for (const char* path : {"/ok", "/to-ok"}) {
    SCOPED_TRACE(path);
    device::Reply r = fetch(server.url(path));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, allBytes(4));
  }
}

TEST_F(HttpTest, FailuresAreNotOkAndCarryNoBody) {
  // Held for the whole test, so that no other program can take the port and answer on it.
  devtest::RefusingPort refusing;
  struct Case {
    std::string url;
    // 0 means the status is not compared.
    long status;
    std::size_t cap;
  } cases[] = {
      {server.url("/missing"), 404, 1 << 20},
      {server.url("/error"), 500, 1 << 20},
      {server.url("/short"), 200, 1 << 20},        // Content-Length larger than what came
      {server.url("/big"), 0, 1024},               // announced size over the cap
      {server.url("/big-unsized"), 200, 1024},     // over the cap while arriving
      {server.url("/to-file"), 302, 1 << 20},      // redirect to another scheme
      {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/ok", 0, 1 << 20},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    // The cap is set anew for each case, so the 1024 of the oversized bodies does not carry over
    // to the next one.
    auto l = http.limits();
    l.maxBodyBytes = c.cap;
    http.setLimits(l);
    device::Reply r = fetch(c.url);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.empty());
    EXPECT_FALSE(r.error.empty());
    if (c.status) {
      EXPECT_EQ(r.status, c.status);
    }
  }
}

TEST_F(HttpTest, StalledServerTimesOut) {
  auto l = http.limits();
  l.totalTimeoutMs = 200;
  http.setLimits(l);
  auto start = std::chrono::steady_clock::now();
  device::Reply r = fetch(server.url("/stall"));
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 0);
  // The bound lies between the 200 ms limit and the 3 s stall, so only the client's own timeout
  // can meet it.
  EXPECT_LT(took, std::chrono::milliseconds(1500));
}

TEST_F(HttpTest, DroppedRequestIsNeverDelivered) {
  int calls = 0;
  device::RequestId dropped = http.get(server.url("/late"), [&](const device::Reply&) { ++calls; });
  // The weights tell the outcomes apart in one sum: 10 means only this request succeeded, 11 that
  // the dropped one was delivered too, 100 that this one failed.
  device::RequestId kept = http.get(server.url("/late"), [&](const device::Reply& r) { calls += r.ok ? 10 : 100; });
  EXPECT_GT(dropped, 0u);
  EXPECT_NE(dropped, kept);
  http.poll();
  http.drop(dropped);
  settle();
  // Longer than the server's 150 ms delay, so a late delivery of the dropped request would be seen
  // by the next poll.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  http.poll();
  EXPECT_EQ(calls, 10);
  http.drop(dropped);  // again, and unknown ids: nothing happens
  http.drop(12345);
}

TEST_F(HttpTest, OtherSchemesFailFromPollOnly) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "", "/ok"}) {
    SCOPED_TRACE(url);
    int calls = 0;
    device::Reply got;
    http.get(url, [&](const device::Reply& r) {
      got = r;
      ++calls;
    });
    EXPECT_EQ(calls, 0) << "delivered before poll";
    // A refused request stays pending until poll hands over its failure, so a loop such as settle
    // does not miss it.
    EXPECT_TRUE(http.pending());
    http.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got.ok);
    EXPECT_TRUE(got.body.empty());
  }
}

TEST_F(HttpTest, CallbackMayStartAnotherRequest) {
  std::string second;
  http.get(server.url("/ok"), [&](const device::Reply&) {
    http.get(server.url("/missing"), [&](const device::Reply& r) { second = std::to_string(r.status); });
  });
  // The inner request is made during a poll and is pending when settle looks again, so one call
  // waits for both.
  settle();
  EXPECT_EQ(second, "404");
}

}  // namespace
