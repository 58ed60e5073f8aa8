// The assembly panel of item 9 and the contents of the inspection panels of items 3, 21, 22,
// 25 and 35. Panels live as long as the room, so their contents keep their frames.
#include <array>

#include "engine/object_clip.h"
#include "levels/level3/clips/clips.h"
#include "levels/level3/library.h"

namespace levels::l3 {

namespace {

// panel2: five sockets take the parts (the use rules fade them in); frame 2 offers item 18.
class Assembly : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(1, [this] {
      for (const char* s : {"hitstobj10", "hitstobj25", "hitstobj26", "hitstobj27", "hitstobj28"})
        spot(s);
    });
    frame(2, [this] {
      iconFrame(9, 3);
      offer("thing18");
    });
  }
};

// A card turned by one tap: its item's icon shows the turned face; it may offer an item.
struct TurnSpec {
  const char* symbol;
  const char* tap;
  stage::Ev ev;
  int item;
  const char* pickup;  // "" none
};

class TurnCard : public engine::ObjectClip {
 public:
  explicit TurnCard(TurnSpec s) : s_(s) {}

 protected:
  void frames() override {
    stopEveryFrame();
    frame(1, [this] { tapToFrame(s_.tap, 2, s_.ev); });
    frame(2, [this] {
      iconFrame(s_.item, 2);
      if (*s_.pickup) offer(s_.pickup);
    });
  }

 private:
  TurnSpec s_;
};

constexpr std::array<TurnSpec, 3> kCards{{{"fgj_666", "za1", stage::Ev::Click, 3, ""},
                                          {"clue_375", "zc4", stage::Ev::PointerDown, 22, "thing23"},
                                          {"cluecopy3_678", "zd5", stage::Ev::PointerDown, 25, ""}}};

// panel3's content: a tap on zc5 unfolds item 21 in two steps and offers item 22.
class Unfold : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    frame(1, [this] { tapToFrame("zc5", 2); });
    frame(2, [this] {
      iconFrame(21, 2);
      stepTo(400, 3);
    });
    frame(3, [this] {
      iconFrame(21, 3);
      offer("thing22");
    });
  }
};

// panel7's content stobj35: item 34 on spot 23 opens it; it offers item 36.
class MirrorPiece : public engine::ObjectClip {
 protected:
  void frames() override {
    stopEveryFrame();
    spotFrame("hitstobj23", "use23");
    frame(2, [this] {
      iconFrame(35, 2);
      offer("thing36");
    });
  }
};

}  // namespace

void addPanelParts(stage::Classes& c) {
  c.add<Assembly>("afdf_668", kLib);
  for (const auto& s : kCards) c.addFactory(s.symbol, kLib, [s] { return std::make_shared<TurnCard>(s); });
  c.add<Unfold>("dfgdfg_675", kLib);
  c.add<MirrorPiece>("sert_684", kLib);
}

}  // namespace levels::l3
