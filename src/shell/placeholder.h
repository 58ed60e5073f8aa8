// The room of a built-in level whose own room is not built yet: one view with a caption and an
// exit that ends the level the way every room does, so the shell can be played end to end.
#pragma once
#include "stage/clip.h"

namespace shell {

class PlaceholderRoom : public stage::Clip {
 public:
  int level = 0;  // the level it stands in for, taken from the shell when made
  void startGame();
  void exitfun();

 protected:
  void created() override;
};

// A placeholder room for the shell's current level (nullptr without the shell's art).
stage::ObjPtr makePlaceholderRoom();

}  // namespace shell
