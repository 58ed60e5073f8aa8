/*
 * Serves HTTP on a loopback port, giving each connection its own thread. The constructor listens
 * before it starts the accepting thread, so clients can connect at once. Each worker reads the
 * request headers, passes the path to the handler, which writes raw bytes, and then closes the
 * connection. The destructor sets a stop flag that ends the accept loop and wakes waiting
 * handlers.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace devtest {

namespace {

// The port is left at 0 so that the system picks a free one, which getsockname then reads back.
int bindLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    throw std::runtime_error("cannot bind a loopback port");
  port = ntohs(a.sin_port);
  return fd;
}

// The path of the request line; reads up to the end of the headers.
std::string readRequestPath(int fd) {
  std::string req;
  char buf[1024];
  while (req.find("\r\n\r\n") == std::string::npos && req.size() < 65536) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    req.append(buf, static_cast<std::size_t>(n));
  }
  // For "GET /ok HTTP/1.1" the spaces are at 3 and 7, giving "/ok"; with fewer than two spaces the
  // result is empty.
  auto a = req.find(' '), b = req.find(' ', a + 1);
  return a == std::string::npos || b == std::string::npos ? std::string() : req.substr(a + 1, b - a - 1);
}

}  // namespace

LoopbackServer::LoopbackServer(Handler h) : handler_(std::move(h)) {
  listenFd_ = bindLoopback(port_);
  if (::listen(listenFd_, 16) != 0) throw std::runtime_error("cannot listen");
  acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
  {
    // Setting the flag under the lock keeps a waiter from checking it, missing the notification
    // and sleeping on.
    std::lock_guard<std::mutex> l(m_);
    stop_ = true;
  }
  cv_.notify_all();
  // Joined before the workers, because this thread is the one that adds to their list.
  acceptor_.join();
  for (auto& w : workers_) w.join();
  ::close(listenFd_);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::waitStop(int ms) {
  std::unique_lock<std::mutex> l(m_);
  cv_.wait_for(l, std::chrono::milliseconds(ms), [this] { return stop_.load(); });
}

void LoopbackServer::send(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // May take only part of the bytes, hence the loop; MSG_NOSIGNAL turns a client that hung up
    // into an error instead of a fatal signal.
    ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void LoopbackServer::acceptLoop() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // Waits at most 20 ms at a time, so the loop soon notices the stop flag.
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    workers_.emplace_back([this, fd] {
      std::string path = readRequestPath(fd);
      handler_(path, fd, *this);
      ::shutdown(fd, SHUT_RDWR);
      ::close(fd);
    });
  }
}

// Bound but never listening, so connections to the port are refused.
RefusingPort::RefusingPort() : fd_(bindLoopback(port_)) {}
RefusingPort::~RefusingPort() { ::close(fd_); }

}  // namespace devtest
