// The two barrels opened by item 27: their close-ups, room-view copies, one-frame twins and lids.
#include <array>
#include <string>

#include "engine/object_clip.h"
#include "levels/level3/clips/clips.h"
#include "levels/level3/library.h"

namespace levels::l3 {

namespace {

struct BarrelSpec {
  int first, second;   // the items inside
  const char* opened;  // pv1 / pv2
  const char* lidOff;  // pan1 / pan2
  const char* closeUp; // the barrel's view, where the lid scene returns
};

constexpr std::array<BarrelSpec, 2> kBarrels{{{28, 29, "pv1", "pan1", "zoom32"},
                                              {30, 31, "pv2", "pan2", "zoom35"}}};

std::string thing(int n) { return "thing" + std::to_string(n); }

// Open on `openFrame` (2 for the close-up, 1 for the twin): offers both items, marks it open.
class OpenBarrel : public engine::ObjectClip {
 public:
  OpenBarrel(BarrelSpec s, int openFrame) : s_(s), open_(openFrame) {}

 protected:
  void frames() override {
    stopEveryFrame();
    frame(open_, [this] {
      offer(thing(s_.first));
      offer(thing(s_.second));
      setFlag(s_.opened);
    });
  }

 private:
  BarrelSpec s_;
  int open_;
};

// The room view's copy: open on frame 2, without the pictures of the items taken.
class BarrelCopy : public engine::ObjectClip {
 public:
  explicit BarrelCopy(BarrelSpec s) : s_(s) {}

 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] {
      for (int n : {s_.first, s_.second}) hideIfTaken(thing(n));
    });
  }

 private:
  BarrelSpec s_;
};

// The lid: comes off in two steps, then the barrel's close-up shows again.
class Lid : public engine::ObjectClip {
 public:
  explicit Lid(BarrelSpec s) : s_(s) {}

 protected:
  void frames() override {
    stopEveryFrame();
    frame(2, [this] { stepTo(400, 3); });
    frame(3, [this] {
      setFlag(s_.lidOff);
      stepToView(400, s_.closeUp);
    });
  }

 private:
  BarrelSpec s_;
};

template <class T, class... A>
void addAs(stage::Classes& c, const char* symbol, A... a) {
  c.addFactory(symbol, kLib, [=] { return std::make_shared<T>(a...); });
}

}  // namespace

void addBarrels(stage::Classes& c) {
  const auto& [one, two] = kBarrels;
  addAs<OpenBarrel>(c, "barrelcopy2_720", one, 2);
  addAs<OpenBarrel>(c, "ghcopy3_727", two, 2);
  addAs<OpenBarrel>(c, "barrelcopy3_726", one, 1);
  addAs<OpenBarrel>(c, "ghcopy4_733", two, 1);
  addAs<BarrelCopy>(c, "barrelcopy4_411", one);
  addAs<BarrelCopy>(c, "ghcopy5_466", two);
  addAs<Lid>(c, "hjlp_725", one);
  addAs<Lid>(c, "dfgdg_732", two);
}

}  // namespace levels::l3
