/*
 * Schedules a step whose closure carries its owner, strongly or weakly; the weak case locks the
 * owner for the whole call to fn.
 */
#include "engine/toolkit/steps.h"

#include "stage/display.h"
#include "stage/runtime.h"

namespace engine {

void after(stage::Ms ms, const std::shared_ptr<stage::DisplayObject>& owner, bool hold,
           std::function<void()> fn) {
  if (hold) {
    stage::rt().sched().after(ms, [owner, fn = std::move(fn)] { fn(); });
    return;
  }
  std::weak_ptr<stage::DisplayObject> w = owner;
  stage::rt().sched().after(ms, [w, fn = std::move(fn)] {
    if (auto alive = w.lock()) fn();
  });
}

}  // namespace engine
