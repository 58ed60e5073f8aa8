// Tweens of display properties over a duration. One tween drives a property of an object at a
// time: a new tween of the property takes it over, and a tween left with nothing to drive ends
// without its completion. A tween ends exactly on its target values, then calls its completion.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "display.h"
#include "scheduler.h"

namespace stage {

enum class Ease { Linear, QuadOut, QuadInOut };

struct TweenTo {
  std::optional<double> x{}, y{}, alpha{}, scaleX{}, scaleY{}, rotation{};
};

class Tweens {
 public:
  explicit Tweens(Scheduler& s) : sched_(s) {}
  void to(std::shared_ptr<DisplayObject> obj, TweenTo target, Ms duration, Ease ease = Ease::Linear,
          std::function<void()> done = {});
  void kill(const DisplayObject& obj);  // stops every tween of obj, no completion
  bool running(const DisplayObject& obj) const;
  void sample(Ms now);  // sets every running tween's values for time `now`
  std::size_t count() const { return tweens_.size(); }

 private:
  enum P { PX, PY, PAlpha, PSX, PSY, PRot, NP };
  struct Tween {
    std::shared_ptr<DisplayObject> obj;
    std::optional<double> from[NP], to[NP];
    Ms start, duration;
    Ease ease;
    std::function<void()> done;
    TimerId end = 0;
    std::uint64_t serial;
  };
  Scheduler& sched_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::uint64_t serial_ = 0;
  static void set(DisplayObject& o, int p, double v);
  static double get(const DisplayObject& o, int p);
  void finish(std::uint64_t serial);
};

}  // namespace stage
