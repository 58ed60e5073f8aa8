// Opening addresses in the system browser or store app through an opener program (xdg-open),
// started directly with the address as its one argument: never through a shell.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "device/services.h"

namespace device {

// http and https pages and the store apps' market: and itms-apps: addresses (any case).
bool openableAddress(std::string_view url);

class SystemBrowser : public Browser {
 public:
  // The opener's program (looked up on PATH) and any leading arguments; the address follows.
  explicit SystemBrowser(std::vector<std::string> opener = {"xdg-open"}) : opener_(std::move(opener)) {}
  void open(const std::string& url) override { launch(url); }
  // Starts the opener and returns at once; false when the address is not openable or the
  // opener cannot be started. The child is reaped when it ends.
  bool launch(const std::string& url);

 private:
  std::vector<std::string> opener_;
};

}  // namespace device
