// A small HTTP server on 127.0.0.1 for the download tests: each connection gets its own thread,
// and the path chooses the answer.
#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devtest {

class LoopbackServer {
 public:
  // Gets the request's path and the connected socket; writes whatever it likes.
  using Handler = std::function<void(const std::string& path, int fd, LoopbackServer& self)>;
  explicit LoopbackServer(Handler h);
  ~LoopbackServer();

  int port() const { return port_; }
  std::string url(const std::string& path) const;
  // Blocks a handler until the server stops or `ms` pass.
  void waitStop(int ms);

  static void send(int fd, const std::string& bytes);

 private:
  Handler handler_;
  int listenFd_ = -1, port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex m_;
  std::condition_variable cv_;
  std::thread acceptor_;
  std::vector<std::thread> workers_;
  void acceptLoop();
};

// A loopback port held bound but not listening, so connections to it are refused.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  int port() const { return port_; }

 private:
  int fd_ = -1, port_ = 0;
};

}  // namespace devtest
