/*
 * Checks an address against a short list of schemes, then starts the opener as a separate process
 * and leaves a detached thread to collect its exit.
 */
#include "device/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <thread>

#include "device/text.h"

extern char** environ;

namespace device {

bool openableAddress(std::string_view url) {
  for (std::string_view p : {"http://", "https://", "market:", "itms-apps:"})
    if (startsWithNoCase(url, p) && url.size() > p.size()) return true;
  return false;
}

bool SystemBrowser::launch(const std::string& url) {
  if (opener_.empty() || !openableAddress(url)) return false;
  std::vector<char*> argv;
  for (auto& a : opener_) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(const_cast<char*>(url.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int err = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (err != 0) {
    std::cerr << "escape: cannot start " << opener_[0] << ": " << std::strerror(err) << '\n';
    return false;
  }
  // Reaped by a waiter of its own, so the game never blocks and leaves no zombie.
  std::thread([pid] {
    // A signal can interrupt the wait, which is then resumed; other errors end it.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace device
