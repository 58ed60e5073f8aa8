#include "fit.h"

namespace desktop {

ExactFit ExactFit::of(double windowW, double windowH, double stageW, double stageH) {
  // A degenerate size (a minimised window, an empty stage) keeps the identity mapping rather
  // than dividing by zero.
  ExactFit f;
  if (windowW > 0 && stageW > 0) f.sx = windowW / stageW;
  if (windowH > 0 && stageH > 0) f.sy = windowH / stageH;
  return f;
}

}  // namespace desktop
