#include "engine/toolkit/room_base.h"

namespace engine {

namespace {
// The key of a room-level tap handler: one per room and control.
constexpr char kRoomTap = 0;
}  // namespace

ShellPort* RoomBase::shell() const {
  ShellPort& p = shellPort();
  return p.holds(this) ? &p : nullptr;
}

void RoomBase::requestAd() const {
  if (auto* sh = shell()) sh->interAdFun();
}

void RoomBase::later(stage::Ms ms, std::function<void(RoomBase&)> fn) {
  auto self = shared_from_this();
  after(ms, self, false, [this, fn = std::move(fn)] { fn(*this); });
}

void RoomBase::blocker(bool shown) const { stage::show(child("stop_mc"), shown); }

void RoomBase::backButton(bool shown) const { stage::show(child("back_btn"), shown); }

void RoomBase::wireTap(stage::DisplayObject* control, std::function<void()> fn, stage::Ev ev) {
  if (!control) return;
  control->buttonMode = true;
  control->on(ev, stage::HandlerKey{this, &kRoomTap}, weak_from_this(),
              [this, fn = std::move(fn)](stage::Event&) {
                auto hold = shared_from_this();
                fn();
              });
}

void RoomBase::retire(stage::DisplayObject* control) {
  if (!control) return;
  control->setVisible(false);
  control->buttonMode = false;
  control->off(stage::Ev::PointerDown, stage::HandlerKey{this, &kRoomTap});
  control->off(stage::Ev::Click, stage::HandlerKey{this, &kRoomTap});
  unwireSpot(control);
}

void RoomBase::finishLevel(stage::Ms delay) {
  if (auto* sh = shell()) {
    // The options button belongs to the level on show: a late end leaves another level's alone.
    if (sh->hostsLevel(level_)) sh->hideOptions();
    sh->scoreFunc(level_);
    sh->incFunc();
  }
  later(delay, [](RoomBase& r) { r.endfnn(); });
}

void RoomBase::endfnn() {
  if (shell()) tweeningFunc();
}

void RoomBase::tweeningFunc() {
  // A late end never takes the player away from another page or another level.
  if (auto* sh = shell(); sh && sh->hostsLevel(level_)) sh->showEscapePage();
}

RoomBase* roomOf(const stage::DisplayObject& o) {
  for (auto* p = o.parent(); p; p = p->parent())
    if (auto* r = stage::as<RoomBase>(p)) return r;
  return nullptr;
}

}  // namespace engine
