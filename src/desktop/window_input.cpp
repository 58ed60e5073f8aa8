/*
 * Each SDL event goes through handle(), which turns it into calls on the runtime and tells the
 * caller whether the pointer acted. Mouse and finger positions take different routes to stage
 * coordinates because SDL reports them in different units. The mouseDown_ and fingerDown_ flags
 * shut each other out, so the stage sees one press at a time, and a release is passed on only
 * after its own press was.
 */
#include "window_input.h"

namespace desktop {

stage::Point WindowInput::fromWindow(int x, int y) const {
  // Mouse positions use the units of SDL_GetWindowSize, which can differ from renderer pixels on a
  // dense display. Asking at each event also keeps the mapping right after a resize.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const stage::Stage& st = rt_.stage();
  return ExactFit::of(w, h, st.stageWidth, st.stageHeight).toStage({double(x), double(y)});
}

stage::Point WindowInput::fromTouch(float nx, float ny) const {
  // Touch positions are fractions of the window, which shows the whole stage.
  const stage::Stage& st = rt_.stage();
  // The axes scale separately: on a stage 800 wide, nx 0.25 gives x 200.
  return {nx * st.stageWidth, ny * st.stageHeight};
}

void WindowInput::windowEvent(const SDL_WindowEvent& w) {
  ActivityGate::Send s = ActivityGate::Send::Nothing;
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    // Minimising can bring both events; the second finds the gate already inactive and sends
    // nothing.
    case SDL_WINDOWEVENT_MINIMIZED: s = gate_.change(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: s = gate_.change(true); break;
    case SDL_WINDOWEVENT_CLOSE: rt_.quit(); break;
    default: break;
  }
  if (s == ActivityGate::Send::Activate) rt_.input().activate();
  if (s == ActivityGate::Send::Deactivate) rt_.input().deactivate();
}

bool WindowInput::handle(const SDL_Event& e) {
  stage::Input& in = rt_.input();
  switch (e.type) {
    case SDL_QUIT: rt_.quit(); return false;
    case SDL_WINDOWEVENT: windowEvent(e.window); return false;
    case SDL_KEYDOWN:
      // A held key repeats its key-down event, and only the first one counts.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        in.key(stage::Key::Back);
      return false;
    // Touch arrives as finger events; SDL's mouse copies of them are ignored.
    case SDL_MOUSEBUTTONDOWN:
      // A press refused here leaves mouseDown_ false, so its release is refused too.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) return false;
      mouseDown_ = true;
      SDL_CaptureMouse(SDL_TRUE);  // the release arrives even outside the window
      in.pointerDown(fromWindow(e.button.x, e.button.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
      mouseDown_ = false;
      SDL_CaptureMouse(SDL_FALSE);
      in.pointerUp(fromWindow(e.button.x, e.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) return false;
      in.pointerMove(fromWindow(e.motion.x, e.motion.y));
      return true;
    // One pointer: the first finger down leads until it lifts; other fingers are ignored.
    case SDL_FINGERDOWN:
      if (fingerDown_ || mouseDown_) return false;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      in.pointerDown(fromTouch(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
      in.pointerMove(fromTouch(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
      // finger_ keeps its old id from here on and means nothing until the next finger down.
      fingerDown_ = false;
      in.pointerUp(fromTouch(e.tfinger.x, e.tfinger.y));
      return true;
    default: return false;
  }
}

}  // namespace desktop
