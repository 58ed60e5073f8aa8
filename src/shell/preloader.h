// The preloader on the shell's frame 1: counts up to the loaded share of the app, at most one
// per frame, and one second after reaching 100 lets the shell play on to the title page.
#pragma once
#include "stage/clip.h"

namespace shell {

class PreloaderClass : public stage::Clip {
 public:
  double loadedval = 0;     // the counter
  double txtPerct = 0;      // loaded share in per cent, rounded half up
  bool loadingVar = false;  // set once the end is scheduled
  void onFrame();
  std::optional<stage::Value> field(std::string_view name) const override;

 protected:
  void created() override;
};

// The loaded share of loaded / total bytes in whole per cent, halves up (99.5 % gives 100).
double loadedPercent(double fraction);

}  // namespace shell
