// Pointer, key and app-lifecycle input: hit testing, dispatch with bubbling, clicks, roll
// over/out, dragging and the back key's default action.
#pragma once
#include <memory>
#include <vector>

#include "display.h"

namespace stage {

class Input {
 public:
  void pointerDown(Point stagePt);
  void pointerUp(Point stagePt);
  void pointerMove(Point stagePt);
  void key(Key k);
  void activate();
  void deactivate();

  // The object a tap at this stage point reaches (the stage when nothing else); `leaf`, when
  // given, gets the object whose own art was hit (a shape inside the target, say).
  DisplayObject* hitAt(Point stagePt, DisplayObject** leaf = nullptr) const;
  Point pointer() const { return pointer_; }
  bool pointerDownNow() const { return down_; }
  bool handCursor() const;

  void startDrag(DisplayObject& o);
  void stopDrag() { dragged_.reset(); }
  DisplayObject* dragged() const { return dragged_.lock().get(); }

  // Roll over/out after a tick, when the pointer or anything under it may have moved.
  void afterTick();
  // Sends an event at `target` and then up its ancestors; returns the event.
  static Event dispatch(Ev type, DisplayObject* target, Point p);

 private:
  Point pointer_{};
  bool down_ = false;
  std::weak_ptr<DisplayObject> downTarget_;
  std::weak_ptr<DisplayObject> dragged_;
  std::vector<std::weak_ptr<DisplayObject>> rollChain_;
  mutable std::uint64_t hitLayout_ = ~std::uint64_t{0};  // the layout count at the last hit test
  mutable unsigned hitsAtLayout_ = 0;                     // and the hit tests made at it
  bool rollKnown_ = false;  // the chain was found at rollAt_ when the change count stood at rollRevision_
  Point rollAt_{};
  std::uint64_t rollRevision_ = 0;
  void updateDrag();
  void updateRoll();
};

}  // namespace stage
