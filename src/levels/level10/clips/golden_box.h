// The golden box: the panel panel1 with its use spot, the box objj inside it that every coin
// moves one frame on, the picture obj1 of the box in icon 1, and the end clip bgg.
#pragma once
#include "engine/toolkit/object_clip.h"
#include "engine/toolkit/room.h"

namespace levels::l10 {

using engine::RoomClip;

// panel1: its first frame wires the spot; a click on close1 also refreshes the icon picture, so
// that its frame 32 hides the items already taken.
class Panel : public engine::ObjectClip {
 protected:
  void frames() override {
    frame(1, [this] {
      spot("hitstobj1");
      onTap("close1", [this] {
        auto* r = room();
        auto* pic = r ? engine::clipAt(r, "storagedevice.stobj1.obj1") : nullptr;
        if (pic && pic->currentFrame() == 32) {
          pic->gotoAndStop(31);
          pic->gotoAndStop(32);
        }
      }, stage::Ev::Click, false);
    });
  }
};

// panel1.objj: 30 frames. Every even frame from 2 to 28, and frame 29, moves one frame on from
// wherever the box stands 100 ms later; frame 30 offers items 5 and 9 and opens the picture.
class GoldenBox : public engine::ObjectClip {
 protected:
  void frames() override {
    auto onward = [this] {
      step(100, [](RoomClip& c) {
        if (screenChanges()) c.gotoAndStop(c.currentFrame() + 1);
      });
    };
    for (int f = 2; f <= 28; f += 2) frame(f, onward);
    frame(29, onward);
    frame(30, [this] {
      offer("thing5");
      offer("thing9");
      if (auto* r = room()) engine::sendTo(r, "storagedevice.stobj1.obj1", 32);
    });
  }
};

// storagedevice.stobj1.obj1: frame 32 shows the box open and hides what was taken from it.
class IconPicture : public engine::ObjectClip {
 protected:
  void frames() override {
    frame(32, [this] {
      hideIfTaken("thing5");
      hideIfTaken("thing9");
    });
  }
};

// bgg on "zoom32": frames 2 to 17 play on at the timeline's rate (25 per second); frame 18 ends
// the level (options hidden, the score and progress stored, the complete page 400 ms later).
class EndClip : public engine::ObjectClip {
 public:
  static constexpr stage::Ms kFrameMs = 40;

 protected:
  std::vector<engine::Run> runs() const override {
    return {{.from = 2, .to = 18, .ms = kFrameMs}};
  }
  void frames() override {
    frame(18, [this] {
      if (auto* r = dynamic_cast<engine::Room*>(room())) r->finishLevel();
    });
  }
};

}  // namespace levels::l10
