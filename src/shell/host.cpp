// The level host (frame 5): a built-in room by its class name, or a downloaded package.
#include "device/services.h"
#include "shell/mainclass.h"
#include "shell/package.h"
#include "shell/placeholder.h"
#include "stage/runtime.h"

namespace shell {

void Mainclass::frameHost() {
  stop();
  packages_->cancel();  // a download of an earlier visit is never shown on this one
  int visit = ++hostVisit_;
  std::weak_ptr<stage::DisplayObject> w = weak_from_this();
  stage::rt().sched().after(0, [w, visit] {
    auto self = std::static_pointer_cast<Mainclass>(w.lock());
    // Only for the visit that scheduled it: the player may have left the page meanwhile.
    if (self && self->hostVisit_ == visit && self->currentLabel() == kAddLevel) self->startFunc();
  });
  stage::show(child("options"));
  stage::hide(child("stopPanel"));
  stage::hide(child("ophide"));
  if (auto* o = child("options")) o->on<&Mainclass::optionsFunc>(stage::Ev::Click, *this);
}

void Mainclass::startFunc() {
  stage::hide(child("ophide"));
  stage::hide(child("stopPanel"));
  if (lev < kFirstDownloaded)
    hostBuiltIn();
  else if (validLevel(lev))
    packages_->request(lev, URLArray[lev], packageDigest(lev));
}

void Mainclass::hostBuiltIn() {
  stage::hide(child("loader_mc"));
  stage::ObjPtr room = stage::rt().create(roomClassName(lev));
  if (!room) room = makePlaceholderRoom();
  if (!room) return;
  bgClip = room;
  if (auto* host = childAs<stage::Container>("cont_mc")) host->addChild(room);
}

}  // namespace shell
