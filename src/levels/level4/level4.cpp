#include "levels/level4/level4.h"

#include "stage/runtime.h"

namespace levels {

level4::level4() : Room(level4Config()) {}

void level4::sendTo(std::string_view path, int frame) {
  if (auto* c = findAs<stage::Clip>(path)) c->gotoAndStop(frame);
}

void level4::zs2fun() { gotoAndStop(6); }

// The first ordinary pick-up after item 17 came from the wheel hides the wheel's zs4 once more.
void level4::pickupStep() {
  if (!flag("th17") || flag("onevar")) return;
  setFlag("onevar");
  stage::hide(find("wheel.zs4"));
}

void level4::nothingSelected(int spot) {
  const std::string label = currentLabel();
  if (spot == 13 && label == "zoom15") {
    // The key plays from its frame 1 on, to the end the art gives it.
    if (auto* key = findAs<stage::Clip>("key1.key")) {
      key->gotoAndStop(1);
      key->play();
    }
  } else if (spot == 18 && label == "zoom20") {
    sendTo("monkey", 2);
  }
}

void level4::funn() {
  // A room the player has left, or that the shell no longer shows, ends nothing.
  if (auto* sh = shell(); sh && sh->showsLevelHost()) finishLevel();
}

// A spot of the room wired while it is live, hidden and inert once spent.
void level4::spotUntil(std::string_view name, bool spent) {
  auto* s = child(name);
  if (!s) return;
  if (!spent) {
    wireSpot(s);
    return;
  }
  s->setVisible(false);
  s->buttonMode = false;
  s->off<&Room::hitobject>(stage::Ev::PointerDown, *this);
}

void level4::roomView() {
  for (int n : {3, 24, 4, 22, 13})
    if (flag("th" + std::to_string(n))) stage::hide(child("thing", n));
  if (flag("open1")) sendTo("knife", 2);
  if (flags.all(std::vector<std::string>{"br1", "br2", "br3", "dr1", "dr2"})) sendTo("coinbox", 18);
  if (flag("use6")) sendTo("box", 2);
  if (flag("use7")) sendTo("box", 4);
  if (flag("open3")) sendTo("redbox", 2);
  if (flag("open4")) sendTo("redbox", 3);
  if (flag("open5")) sendTo("redbox", 4);
  if (flag("open6")) {
    setFlag("open6", false);
    sendTo("wheel", 5);
  }
  if (flag("pan8")) sendTo("wheel", 6);
  if (flag("open7")) sendTo("wheel", 7);
  if (flag("use11")) sendTo("pipe", 2);
  if (flag("use12")) sendTo("pipe", 3);
  if (flag("open10")) sendTo("pipe", 9);
  if (flag("open11")) sendTo("key1", 7);
  if (flag("use14")) sendTo("glass", 4);
  if (flag("use17")) sendTo("well", 5);
  if (flag("open15")) sendTo("monkey", 10);
  if (flag("use20")) sendTo("parrot", 9);
  if (flag("use21")) sendTo("clue", 3);
  if (flag("ac")) sendTo("glass.engine.engine1", 2);
  // pan2: the engine wheel turns; the hotspots are already off (hotspotsOn).
  if (flag("pan2")) sendTo("glass.engine.engine1.wheel", 2);
  if (flag("use19")) sendTo("locker", 4);
  if (flag("pan11")) sendTo("locker", 5);
  if (flag("use1")) sendTo("woodout.wood.woodin", 3);
  if (flag("use2")) sendTo("woodout.wood.woodin", 9);
  if (flag("use3")) sendTo("woodout.wood.woodin", 14);
  if (flag("th17"))
    if (auto* zs4 = find("wheel.zs4")) {
      zs4->setVisible(false);
      zs4->buttonMode = false;
    }
}

void level4::viewScript(int, const std::string& label) {
  auto pickup = [this](std::string_view name) { wirePickup(child(name)); };
  auto spot = [this](std::string_view path) { wireSpot(find(path)); };
  auto stage = [this](std::string_view flagName, std::string_view path, int frame) {
    if (flag(flagName)) sendTo(path, frame);
  };
  if (label == "bg1") {
    roomView();
  } else if (label == "zoom1") {
    stage("open1", "knife", 2);
  } else if (label == "zoom2") {
    pickup("thing3");
  } else if (label == "zoom3") {
    pickup("thing4");
  } else if (label == "zoom4") {
    if (auto* z = child("zs2")) {
      z->buttonMode = true;
      z->on<&level4::zs2fun>(stage::Ev::PointerDown, *this);
    }
    stage("use1", "woodout.wood.woodin", 3);
    stage("use2", "woodout.wood.woodin", 9);
    stage("use3", "woodout.wood.woodin", 14);
  } else if (label == "zoom5") {
    spot("wood.woodin.hitstobj1");
    stage("use1", "wood.woodin", 3);
    stage("use2", "wood.woodin", 9);
    stage("use3", "wood.woodin", 14);
  } else if (label == "zoom6") {
    stage("use4", "coinbox.gold", 4);
    stage("use5", "coinbox.silver", 4);
    if (flags.all(std::vector<std::string>{"br1", "br2", "br3", "dr1", "dr2"})) sendTo("coinbox", 18);
  } else if (label == "zoom7") {
    pickup("thing13");
  } else if (label == "zoom8") {
    spot("box.hitstobj6");
    stage("use6", "box", 2);
    stage("use7", "box", 4);
  } else if (label == "zoom9") {
    spot("redbox.hitstobj9");
    stage("use9", "redbox", 2);
    stage("open3", "redbox", 2);
    stage("open4", "redbox", 3);
    stage("open5", "redbox", 4);
  } else if (label == "zoom10") {
    spot("wheel.hitstobj10");
    stage("pan8", "wheel", 6);
  } else if (label == "zoom12") {
    pickup("thing22");
  } else if (label == "zoom13") {
    spot("pipe.hitstobj11");
    stage("use11", "pipe", 2);
    stage("use12", "pipe", 3);
    stage("open10", "pipe", 9);
  } else if (label == "zoom15") {
    spotUntil("hitstobj13", flag("use13") || flag("open11"));
    stage("open11", "key1", 7);
  } else if (label == "zoom16") {
    spot("glass.hitstobj14");
    stage("use14", "glass", 4);
    stage("ac", "glass.engine.engine1", 2);
  } else if (label == "zoom19") {
    spot("well.hitstobj17");
    stage("use17", "well", 5);
  } else if (label == "zoom20") {
    spotUntil("hitstobj18", flag("use18") || flag("open16"));
    stage("open15", "monkey", 10);
  } else if (label == "zoom22") {
    stage("ac", "hand.hand1", 2);
  } else if (label == "zoom23") {
    spot("locker.hitstobj19");
    stage("use19", "locker", 4);
    stage("pan11", "locker", 5);
  } else if (label == "zoom25") {
    spot("hitstobj20");
    spot("hitstobj21");
    stage("use20", "parrot", 9);
    stage("use21", "clue", 3);
  } else if (label == "zoom27") {
    setFlag("pan7");
  } else if (label == "zoom31") {
    stage::hide(child("back_btn"));
    if (auto* boat = child("boat")) {
      std::weak_ptr<stage::DisplayObject> w = weak_from_this();
      stage::rt().tweens().to(boat->shared_from_this(), {.x = 901.45, .y = 162.2}, 3000,
                              stage::Ease::Linear, [w] {
                                if (auto self = w.lock()) static_cast<level4&>(*self).funn();
                              });
    }
  }
}

}  // namespace levels
