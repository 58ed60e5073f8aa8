/*
 * Builds effect rows and runs them on a room. Each small builder fills only the fields its kind
 * uses, and the others keep their defaults; run then walks the list in order and acts on the room
 * or one of its clips for each row. A delayed row carries a list of its own, which goes back
 * through run when its time comes, so rows can nest.
 */
#include "engine/toolkit/effects.h"

#include "engine/toolkit/room_base.h"
#include "engine/toolkit/room_clip.h"

namespace engine {

Effect go(std::string path, int f) { return {.kind = Effect::Kind::Go, .path = std::move(path), .n = f}; }
Effect play(std::string path, int f) { return {.kind = Effect::Kind::Play, .path = std::move(path), .n = f}; }
Effect view(std::string label) { return {.kind = Effect::Kind::View, .path = std::move(label)}; }
Effect set(std::string flag) { return {.kind = Effect::Kind::Set, .path = std::move(flag)}; }
Effect clear(std::string flag) { return {.kind = Effect::Kind::Clear, .path = std::move(flag)}; }
Effect ad() { return {.kind = Effect::Kind::Ad}; }
Effect blocker(bool shown) { return {.kind = Effect::Kind::Blocker, .on = shown}; }
Effect hide(std::string path) { return {.kind = Effect::Kind::Hide, .path = std::move(path)}; }
Effect retire(std::string path) { return {.kind = Effect::Kind::Retire, .path = std::move(path)}; }
Effect release(int n) { return {.kind = Effect::Kind::Release, .n = n}; }
Effect after(stage::Ms ms, Effects then) {
  return {.kind = Effect::Kind::After, .ms = ms, .then = std::move(then)};
}
Effect call(std::function<void(RoomBase&)> fn) {
  return {.kind = Effect::Kind::Call, .fn = std::move(fn)};
}

void run(RoomBase& room, const Effects& effects) {
  auto hold = room.shared_from_this();  // an effect may change the view and discard its caller
  for (const Effect& e : effects) {
    switch (e.kind) {
      using K = Effect::Kind;
      case K::Go:
        if (auto* c = room.findAs<stage::Clip>(e.path)) c->gotoAndStop(e.n);
        break;
      case K::Play:
        if (auto* c = room.findAs<stage::Clip>(e.path)) c->gotoAndPlay(e.n);
        break;
      case K::View:
        // A step of a clip that has left, under AfterLeave::RoomOnly, changes no view.
        if (RoomClip::screenChanges()) room.showView(e.path);
        break;
      case K::Set: room.setFlag(e.path); break;
      case K::Clear: room.setFlag(e.path, false); break;
      case K::Ad: room.requestAd(); break;
      case K::Blocker: room.blocker(e.on); break;
      case K::Hide: stage::hide(room.find(e.path)); break;
      case K::Retire: room.retire(room.find(e.path)); break;
      case K::Release: room.release(e.n); break;
      // The rows after this one do not wait: after(400, {view("zoom26")}) followed by ad()
      // requests the ad at once and changes the view 400 ms later. Nested delays add up, so 300
      // inside 400 comes at 700.
      case K::After:
        // The list is copied into the step, since the caller's rows may be gone when it fires.
        room.later(e.ms, [then = e.then](RoomBase& r) { run(r, then); });
        break;
      case K::Call:
        if (e.fn) e.fn(room);
        break;
    }
  }
}

}  // namespace engine
