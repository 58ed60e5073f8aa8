// Exact fit: the stage stretched over the whole window, each axis scaled on its own (the aspect
// ratio is not kept, nothing is letterboxed).
#pragma once
#include "stage/geometry.h"

namespace desktop {

struct ExactFit {
  double sx = 1, sy = 1;  // window units per stage unit

  static ExactFit of(double windowW, double windowH, double stageW, double stageH);
  stage::Point toStage(stage::Point window) const { return {window.x / sx, window.y / sy}; }
  stage::Point toWindow(stage::Point st) const { return {st.x * sx, st.y * sy}; }
  stage::Matrix matrix() const { return {sx, 0, 0, sy, 0, 0}; }
};

}  // namespace desktop
