// The run's context: the stage, the clock, tweens, input, art libraries and classes, and the
// probes through which play scripts read the test doubles. One runtime lives at a time.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "art.h"
#include "classes.h"
#include "display.h"
#include "input.h"
#include "scheduler.h"
#include "tweens.h"

namespace stage {

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() { return stage_; }
  Scheduler& sched() { return sched_; }
  Tweens& tweens() { return tweens_; }
  Input& input() { return input_; }
  Classes& classes() { return classes_; }

  // Adds an art library under its name; the first with stage settings sets up the stage.
  void addLibrary(std::shared_ptr<const Library> lib);
  std::shared_ptr<const Library> library(std::string_view name) const;
  const std::vector<std::shared_ptr<const Library>>& libraries() const { return libs_; }
  // Makes an instance of a symbol by name, from the library of that name first, else the
  // first that has it; nullptr when none has it. Its first frame's scripts run when it is
  // first added to a parent, else right after the current callback.
  ObjPtr create(std::string_view symbol);
  ObjPtr create(const std::shared_ptr<const Library>& lib, std::string_view symbol);
  template <class T>
  std::shared_ptr<T> createAs(std::string_view symbol) {
    return as<T>(create(symbol));
  }

  // One frame tick: enter-frame listeners, playing clips on the stage advance, roll over/out,
  // then the render hook.
  void tick();
  std::function<void()> onRender;
  // Frame sounds of the art; set by the audio service.
  std::function<void(const std::string&)> playSound;

  // Quitting (the back key's default action, or the app's own quit).
  void quit();
  bool quitRequested() const { return quit_; }
  std::function<void()> onQuit;

  // Values that play scripts read by name ("ads.shown", "music.playing" ...).
  void probe(std::string name, std::function<Value()> fn) { probes_[std::move(name)] = std::move(fn); }
  std::optional<Value> readProbe(std::string_view name) const;

  // Named roots of play-script paths ("shell", "room"); "stage" is always the stage.
  void root(std::string name, std::function<DisplayObject*()> fn) { roots_[std::move(name)] = std::move(fn); }
  DisplayObject* findRoot(std::string_view name) const;

 private:
  std::shared_ptr<Stage> stage_;
  Scheduler sched_;
  Tweens tweens_;
  Input input_;
  Classes classes_;
  std::vector<std::shared_ptr<const Library>> libs_;
  std::map<std::string, std::function<Value()>, std::less<>> probes_;
  std::map<std::string, std::function<DisplayObject*()>, std::less<>> roots_;
  bool quit_ = false;
};

// The live runtime; only valid while one exists.
Runtime& rt();
bool hasRuntime();

}  // namespace stage
