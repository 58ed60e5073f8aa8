// The two promotion buttons: their frame 1 does not stop, so a drawn animation plays on in a
// loop; a click (press and release on the control) opens the store search for the maker's apps
// (on the child escape_btn) or the maker's social page (on the whole clip).
#pragma once
#include <string>
#include <string_view>

#include "device/services.h"
#include "shell/settings.h"
#include "stage/clip.h"

namespace levels::l1 {

inline void openAddress(std::string_view url) {
  if (auto& b = device::services().browser; b && !url.empty()) b->open(std::string(url));
}

class MoreGames : public stage::Clip {
 protected:
  void created() override {
    script(1, [this] {
      if (auto* b = child("escape_btn")) b->on<&MoreGames::open>(stage::Ev::Click, *this);
    });
  }

 private:
  void open() { openAddress(shell::settings::searchURL); }
};

class DoLike : public stage::Clip {
 protected:
  void created() override {
    script(1, [this] { on<&DoLike::open>(stage::Ev::Click, *this); });
  }

 private:
  void open() { openAddress(shell::settings::socialURL); }
};

}  // namespace levels::l1
