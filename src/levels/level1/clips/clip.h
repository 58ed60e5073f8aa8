// What level 1's object clips share: the room reached as level 1, and the verbs of their frame
// scripts. Once the shell no longer shows the room, a step changes nothing outside its own
// clip: the verbs that reach the room (lasting states, the back button, use targets, the end)
// then do nothing, while the clip's own frames go on.
#pragma once
#include <initializer_list>
#include <string>

#include "engine/toolkit/object_clip.h"
#include "levels/level1/room.h"

namespace levels::l1 {

class Clip : public engine::ObjectClip {
 protected:
  // The room while the shell shows it, else nullptr.
  level1* live() const {
    auto* r = roomAs<level1>();
    return r && r->onScreen() ? r : nullptr;
  }
  void mark(const std::string& state) {
    if (auto* r = live(); r && !state.empty()) r->setFlag(state);
  }
  void back(bool shown) {
    if (auto* r = live()) r->backButton(shown);
  }
  // The child pick-up objectN, wired to the room's addinv and hidden at once if already taken.
  void offerItem(int n) {
    if (auto* r = roomAs<level1>()) r->wirePickup(find("object" + std::to_string(n)));
  }
  // A copy's picture of item n, hidden once the item is taken.
  void hideTaken(int n) {
    auto* r = roomAs<level1>();
    if (r && r->flags.get("n", n)) stage::hide(find("object" + std::to_string(n)));
  }
  // Children wired to the room's hitfunction.
  void targets(std::initializer_list<std::string> names) {
    if (auto* r = live())
      for (auto& n : names) r->wireSpot(find(n));
  }
};

}  // namespace levels::l1
