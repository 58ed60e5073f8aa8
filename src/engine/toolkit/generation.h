// What a generation of the room engine decides for every room it runs: the few operations in
// which the second generation (levels 7 to 10) differs from the first (levels 3 to 6). The
// defaults are the first generation's; gen2/room.cpp holds the second's, with the constants
// that generation fixes for all its rooms. Everything else the one Room does the same way.
#pragma once
#include <string>

#include "stage/events.h"

namespace engine {

// The order of a matching use rule's steps.
enum class RuleOrder {
  ItemFirst,     // the item's part, the rule's flag, then its effects
  EffectsFirst,  // its effects, the rule's flag, then the item's part
};

struct Generation {
  // startGame hides stop_mc on every run (else at the first run only).
  bool stopMcEveryStart = true;
  // The blocker that object clips show while they animate.
  std::string animationBlocker = "stop_mc";
  // The panels' close controls show a hand cursor.
  bool closeHand = true;
  RuleOrder ruleOrder = RuleOrder::ItemFirst;
  // addstoragefunction makes the icon it places visible.
  bool pickupShowsIcon = false;
  // Pick-ups set their taken flag thN for N from 1 to this (0: to the item count).
  int takenUpTo = 0;
  // The flag family a piece of the counted item sets (th12, or g12).
  std::string pieceFlag = "th";
  // tweeningFunc cancels the level clock before it shows the level-complete page.
  bool endStopsClock = false;
  // The room's view buttons (RoomTap rows) answer a pointer-down, or a click.
  stage::Ev viewButton = stage::Ev::PointerDown;
  // A tap on an icon that was never placed in a slot (refid 0) does nothing.
  bool unplacedIconIdle = false;
  // `fix` is set only where the item leaves the strip (or a release takes one); a matching rule
  // that keeps its item, or spends a piece of the counted item before the last, leaves it false.
  // Else every matching rule sets it.
  bool fixOnlyWhenFreed = false;
};

}  // namespace engine
