// The options panel, the music and the exit dialog.
#include "device/services.h"
#include "shell/mainclass.h"
#include "stage/runtime.h"

namespace shell {

namespace {
// The panel rests at y 333.8 while open and slides to -333.8 when closed. Leaving for another page
// puts it at -900 instead, with a duration of 0, so no slide is left running.
constexpr double kPanelX = 563.5, kPanelShownY = 333.8, kPanelClosedY = -333.8, kPanelLeftY = -900;
constexpr stage::Ms kPanelSlide = 500, kDialogFade = 700;
constexpr long kMusicLoops = 2147483647;

stage::ObjPtr hold(stage::DisplayObject* o) { return o ? o->shared_from_this() : nullptr; }
}  // namespace

// Ignores the mute state, so each caller has to settle it first: onActivate tests pauseSoundVar,
// and the two toggles call this only after unmuting.
void Mainclass::playMusic() {
  if (auto& a = device::services().audio) a->playMusic(bgSound, kMusicLoops);
}

void Mainclass::stopSounds() {
  if (auto& a = device::services().audio) a->stopAll();
}

void Mainclass::optionsFunc() {
  interAdFun();
  // Must be read before stopClock, after which the answer would be false and closing the panel
  // would never resume the clock.
  clockWasRunning_ = clockRunning(lev);
  stopClock(lev);
  auto* panel = childAs<stage::Container>("optionsPanel");
  stage::show(child("stopPanel"));
  if (!panel) return;
  stage::rt().tweens().to(hold(panel), {.x = kPanelX, .y = kPanelShownY}, kPanelSlide);
  if (auto* c = panel->child("closeOp")) c->on<&Mainclass::closeOptionsPanel>(stage::Ev::Click, *this);
  if (auto* c = panel->child("sound")) c->on<&Mainclass::muteFunc>(stage::Ev::Click, *this);
  if (auto* c = panel->child("walk_mc")) c->on<&Mainclass::walkFun>(stage::Ev::Click, *this);
  if (auto* c = panel->child("levelSelectBtn")) c->on<&Mainclass::optionsLevSel>(stage::Ev::Click, *this);
  if (currentLabel() == kAddLevel)
    if (auto* c = panel->child("menuBtn")) c->on<&Mainclass::menuFunc>(stage::Ev::Click, *this);
  // muteFunc takes its new state from the toggle's frame, so the frame is set from pauseSoundVar
  // at each opening. A mute made with the other toggle, sound1, then shows here as frame 2.
  if (auto* t = panel->childAs<stage::Clip>("sound")) t->gotoAndStop(pauseSoundVar ? 2 : 1);
}

void Mainclass::closeOptionsPanel() {
  // Only a clock that the opening stopped starts again; a level whose clock never ran (a
  // package still loading) gets no seconds from the panel.
  if (clockWasRunning_) startClock(lev);
  // Cleared so that another close does not start the clock on the strength of an old opening.
  clockWasRunning_ = false;
  stage::hide(child("stopPanel"));
  if (auto* panel = child("optionsPanel"))
    stage::rt().tweens().to(hold(panel), {.x = kPanelX, .y = kPanelClosedY}, kPanelSlide);
}

void Mainclass::menuFunc() {
  stage::hide(child("stopPanel"));
  stopSounds();
  if (auto* panel = child("optionsPanel")) stage::rt().tweens().to(hold(panel), {.y = kPanelLeftY}, 0);
  // The level is being left, so its clock stays stopped and a later close must not revive it.
  clockWasRunning_ = false;
  gotoAndStop(kPlayPage);
}

void Mainclass::optionsLevSel() {
  stage::hide(child("stopPanel"));
  if (auto* panel = child("optionsPanel")) stage::rt().tweens().to(hold(panel), {.y = kPanelLeftY}, 0);
  clockWasRunning_ = false;
  gotoAndStop(kLevelPage);
}

namespace {
// A sound toggle on frame 1 mutes, on frame 2 unmutes; returns the new muted state.
bool flip(stage::Clip& toggle) {
  bool mute = toggle.currentFrame() == 1;
  toggle.gotoAndStop(mute ? 2 : 1);
  return mute;
}
}  // namespace

void Mainclass::muteFunc() {
  auto* panel = childAs<stage::Container>("optionsPanel");
  auto* t = panel ? panel->childAs<stage::Clip>("sound") : nullptr;
  if (!t) return;
  pauseSoundVar = soundVar = flip(*t);
  if (pauseSoundVar) stopSounds();
  else playMusic();
}

void Mainclass::muteFunc1() {
  auto* t = childAs<stage::Clip>("sound1");
  if (!t) return;
  pauseSoundVar = soundVar = flip(*t);
  if (pauseSoundVar) stopSounds();
  else playMusic();
}

void Mainclass::onActivate() {
  if (!pauseSoundVar) playMusic();  // the one music channel restarts; never a second loop
  gamePauseVar = false;
}

// Leaves pauseSoundVar alone, so onActivate can tell a player's mute from the silence of the
// background.
void Mainclass::onDeactivate() {
  stopSounds();
  gamePauseVar = true;
}

void Mainclass::handleKeys(stage::Event& e) {
  if (e.key != stage::Key::Back) return;
  if (auto* d = childAs<stage::Container>("gamesClose_mc")) {
    // Shown again during its fade-out, the dialog stays: the fade is stopped first.
    stage::rt().tweens().kill(*d);
    // noFunclose1 leaves the dialog at alpha 0, hidden and at y 1500, so all three have to be
    // restored here.
    d->setAlpha(1);
    d->setVisible(true);
    d->setPos(647, 381);
    if (auto* b = d->child("yes_btn")) b->on<&Mainclass::yesFunclose1>(stage::Ev::PointerDown, *this);
    if (auto* b = d->child("no_btn")) b->on<&Mainclass::noFunclose1>(stage::Ev::PointerDown, *this);
  }
  // Called even when the page has no dialog, so the key's default action is suppressed either way.
  e.preventDefault();
}

void Mainclass::yesFunclose1() {
  stopSounds();
  if (auto& lc = device::services().lifecycle)
    lc->quit();
  else
    stage::rt().quit();
}

void Mainclass::noFunclose1() {
  auto d = hold(child("gamesClose_mc"));
  if (!d) return;
  // The callback holds only a weak reference, so a dialog removed during the fade is not kept
  // alive by it.
  std::weak_ptr<stage::DisplayObject> w = d;
  stage::rt().tweens().to(d, {.alpha = 0}, kDialogFade, stage::Ease::Linear, [w] {
    if (auto o = w.lock()) {
      o->setVisible(false);
      o->setY(1500);
    }
  });
}

}  // namespace shell
