// Clips: containers with a timeline of numbered, optionally labelled frames, one script per
// frame, and children placed by the art over spans of frames.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "art.h"
#include "display.h"

namespace stage {

class Clip : public Container {
 public:
  Clip() : Container(Kind::Clip) {}

  int currentFrame() const { return current_; }
  int totalFrames() const { return sym_ ? sym_->frames : 1; }
  std::string currentLabel() const { return sym_ ? sym_->labelAt(current_) : std::string(); }
  std::optional<int> frameOf(std::string_view label) const {
    return sym_ ? sym_->frameOf(label) : std::nullopt;
  }

  // Going to the frame already shown runs nothing; a frame out of range is clamped; an
  // unknown label changes nothing and returns false.
  void gotoAndStop(int frame);
  bool gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  bool gotoAndPlay(std::string_view label);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void nextFrame() { gotoAndStop(current_ + 1); }
  void prevFrame() { gotoAndStop(current_ - 1); }
  bool isPlaying() const { return playing_; }

  // One play tick: a playing clip moves one frame on, from its last frame back to frame 1.
  void advance();

  Graphics& graphics() { return gfx_; }
  const Graphics& graphics() const { return gfx_; }

  const Symbol* symbol() const { return sym_; }
  const std::shared_ptr<const Library>& library() const { return lib_; }

  // Creation: build the first frame's children (each completely), then created(); the first
  // frame's script is left pending until the instance is shown (see Classes).
  void build(std::shared_ptr<const Library> lib, const Symbol* sym);
  bool firstScriptPending() const { return pendingFirst_; }
  // Runs pending first-frame scripts in the subtree, children before their parent.
  static void runPending(DisplayObject& o);

 protected:
  // Constructor body: children of frame 1 exist; register scripts, listeners, timers here.
  virtual void created() {}
  // Runs each time the clip, or a subtree holding it, is put into a parent (by code or by a
  // timeline), before any pending first-frame script; a clip learns here where it stands.
  virtual void placed() {}
  void script(int frame, std::function<void()> fn) { scripts_[frame] = std::move(fn); }
  template <auto F, class T>
  void script(int frame, T* self) { scripts_[frame] = [self] { (self->*F)(); }; }
  void addOwnBounds(const Matrix& m, Rect& r) const override;
  bool hitsOwn(Point local) const override;

 private:
  friend class Classes;
  Graphics gfx_;
  std::shared_ptr<const Library> lib_;
  const Symbol* sym_ = nullptr;
  int current_ = 1;
  bool playing_ = true;
  bool pendingFirst_ = false;
  unsigned goes_ = 0;  // frame changes so far: a nested jump supersedes the outer one's script
  std::map<int, std::function<void()>> scripts_;
  std::set<int> removedPlacements_;

  void go(int frame, bool play);
  void runScript(int frame);
  void onChildRemoved(const DisplayObject& c);
  friend class Container;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace stage
