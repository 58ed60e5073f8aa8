// Level 10's room on its art, with the room test kit's stand-in shell and verbs.
#pragma once
#include <string>

#include "levels/level10/register.h"
#include "levels/level10/room.h"
#include "rooms/kit.h"

namespace level10test {

struct Level10 : roomkit::LevelRoom<levels::level10, 10, levels::registerLevel10> {
  std::string text(const std::string& path) {
    auto* t = dynamic_cast<stage::TextField*>(at(path));
    return t ? t->text() : "?";
  }
  std::string count() { return text("storagedevice.stobj13.txt1"); }
  std::string box() { return text("name_mc.txt1"); }
  // Coin n taken from a loose pick-up wired by the room, as every coin is.
  void coin(int n) {
    auto* p = named("thing" + std::to_string(n));
    room->wirePickup(p);
    stage::Input::dispatch(stage::Ev::PointerDown, p, {});
    flush();
  }
  void allCoins() {
    for (int n = 13; n <= 26; ++n) coin(n);
  }
  void hover(stage::Ev ev) {
    stage::Input::dispatch(ev, icon(13), {});
    flush();
  }
};

}  // namespace level10test
