// Level 9's room on its art, with the room test kit's stand-in shell and verbs.
#pragma once
#include <string>

#include "levels/level9/register.h"
#include "levels/level9/room.h"
#include "rooms/kit.h"

namespace level9test {

struct Level9 : roomkit::LevelRoom<levels::level9, 9, levels::registerLevel9> {
  // The state child objN of icon N.
  stage::Clip* state(int n) {
    const std::string k = std::to_string(n);
    return clip("storagedevice.stobj" + k + ".obj" + k);
  }
  std::string count() {
    auto* t = dynamic_cast<stage::TextField*>(at("storagedevice.stobj16.txt1"));
    return t ? t->text() : "?";
  }
};

}  // namespace level9test
