// Level 2's object clips, one class with data for every clip of the same shape: frames whose
// targets take a selected item (or none), ask the room to take it out of the strip, set a
// progress flag and step on by timers; frames that offer pick-ups, hide those already taken,
// set a flag, lead to a view, or restore a later frame from a flag. The hand man and the gun
// add their own taps.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/toolkit/object_clip.h"
#include "levels/level2/room.h"

namespace levels::l2 {

// A tap target of frame `frame`: needs item `needs` selected (0 none), request `mi` (0 none),
// flag `flag` (at once, or with the last step), frame `next`, then `steps` each `ms` apart,
// and the room to `view` with the last step.
struct Use {
  int frame = 1;
  std::string target;
  int needs = 0;
  int mi = 0;
  std::string flag;
  int next = 2;
  std::vector<int> steps;
  stage::Ms ms = 300;
  bool flagAtEnd = false;
  std::string view;
};

struct At {
  int frame;
  int item;
};
struct FrameIf {
  int frame;
  std::string flag;
  int to;
};

struct Shape {
  std::vector<Use> uses;
  std::vector<At> offers;                             // the frame's pick-up objectN
  std::vector<At> hides;                              // objectN hidden once item N was taken
  std::vector<FrameIf> restores;                      // on `frame`, flag set: to frame `to`
  std::vector<std::pair<int, std::string>> sets;      // the frame sets the flag
  std::vector<std::pair<int, std::string>> clue;      // the frame's child leads to "s10"
};

class Object : public engine::ObjectClip {
 public:
  explicit Object(Shape s) : s_(std::move(s)) {}

 protected:
  level2* room2() const { return roomAs<level2>(); }
  void frames() override {
    for (int f = 1; f <= totalFrames(); ++f) frame(f, [this, f] { enter(f); });
  }
  virtual void enter(int f) {
    for (const Use& u : s_.uses)
      if (u.frame == f) onTap(u.target, [this, &u] { use(u); });
    for (auto& [at, target] : s_.clue)
      if (at == f) tapToView(target, "s10");
    for (auto& [at, flagName] : s_.sets)
      if (at == f) setFlag(flagName);
    for (const At& o : s_.offers)
      if (o.frame == f) offer("object" + std::to_string(o.item));
    for (const At& h : s_.hides)
      if (h.frame == f && flag("n" + std::to_string(h.item))) stage::hide(find("object" + std::to_string(h.item)));
    for (const FrameIf& r : s_.restores)
      if (r.frame == f && flag(r.flag)) {
        gotoAndStop(r.to);
        return;
      }
  }

 private:
  Shape s_;
  void use(const Use& u) {
    if (u.needs != 0 && !flag("h" + std::to_string(u.needs))) return;
    dropTap(u.target);
    if (auto* r = room2(); r && u.mi != 0) r->request(u.mi);
    if (!u.flagAtEnd) setFlag(u.flag);
    gotoAndStop(u.next);
    stage::Ms t = 0;
    for (int f : u.steps) {
      t += u.ms;
      if (u.flagAtEnd && f == u.steps.back()) later(t, [flagName = u.flag](engine::RoomBase& r) { r.setFlag(flagName); });
      stepTo(t, f);
    }
    if (!u.view.empty()) stepToView(t + u.ms, u.view);
  }
};

// The hand man: the hand swings while the eyeball is missing, and offers item 7 once fitted.
class HandMan : public Object {
 public:
  HandMan() : Object({.offers = {{5, 7}}}) {}

 protected:
  void enter(int f) override {
    Object::enter(f);
    if (f == 1) {
      onTap("hand", [this] {
        setFlag("ph9");
        if (!flag("ph8")) stepTo(300, 2);
      });
      if (flag("ph7")) sendTo("head", 2);
      if (flag("ph8")) gotoAndStop(5);
    } else if (f == 2 && flag("ph9") && !flag("ph8")) {
      later(500, [](engine::RoomBase& r) { r.setFlag("ph9", false); });
      stepTo(500, 1);
    }
  }
};

// The gun man: the gun fires while the head is bare; item 15 on the head makes the gun item 16.
class GunMan : public Object {
 public:
  GunMan()
      : Object({.uses = {{.frame = 1, .target = "ghead", .needs = 15, .mi = 14, .flag = "ph25", .next = 4}},
                .offers = {{4, 16}},
                .restores = {{1, "ph25", 4}}}) {}

 protected:
  void enter(int f) override {
    if (f == 1 && !flag("ph25"))
      onTap("object16", [this] {
        if (flag("ph25")) return;
        setFlag("ph24");
        gotoAndStop(2);
      }, stage::Ev::PointerDown);
    if (f == 2 && flag("ph24")) {
      later(600, [](engine::RoomBase& r) { r.setFlag("ph24", false); });
      stepTo(600, 1);
    }
    if (f == 4) dropTap("object16");
    Object::enter(f);
  }
};

// The eye man's far copy on "pg2": a swing of the hand man left unfinished (ph9 without the
// eyeball) plays the knife on through frames 2 and 3 and ends on frame 2, clearing ph9; frame 4
// holds a live eyeball that keeps item 6 in the strip.
class KnifeMan : public Object {
 public:
  KnifeMan()
      : Object({.uses = {{.frame = 4, .target = "eyeball", .needs = 6, .flag = "ph8", .next = 5}},
                .hides = {{5, 7}},
                .restores = {{4, "ph8", 5}}}) {}
  static constexpr stage::Ms kSwing = 500;

 protected:
  void enter(int f) override {
    Object::enter(f);
    if (f > 3 || !flag("ph9") || flag("ph8")) return;
    if (f == 3) later(kSwing, [](engine::RoomBase& r) { r.setFlag("ph9", false); });
    stepTo(kSwing, f == 3 ? 2 : f + 1);
  }
};

}  // namespace levels::l2
