// Level 3's room on a runtime of its own, with a stand-in shell that records the room's calls.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/room.h"
#include "levels/level3/level3.h"
#include "levels/level3/register.h"
#include "stage/runtime.h"

namespace enginetest {

struct FakeShell : engine::ShellPort {
  const stage::DisplayObject* current = nullptr;
  bool host = true;  // the level host is shown
  int hosted = 3;    // the level it shows
  bool ophide = false;
  int clocks = 0, scores = 0, incs = 0, ads = 0, escapes = 0, optionsHidden = 0;
  std::vector<int> levels;  // levels named by startClock and scoreFunc, in call order

  bool holds(const stage::DisplayObject* room) const override { return room && room == current; }
  void showOphide(bool shown) override { ophide = shown; }
  void hideOptions() override { ++optionsHidden; }
  void interAdFun() override { ++ads; }
  void startClock(int level) override { ++clocks; levels.push_back(level); }
  void scoreFunc(int level) override { ++scores; levels.push_back(level); }
  void incFunc() override { ++incs; }
  bool showsLevelHost() const override { return host; }
  bool hostsLevel(int level) const override { return host && level == hosted; }
  void showEscapePage() override { ++escapes; }
};

struct Level3 : ::testing::Test {
  stage::Runtime rt;
  std::shared_ptr<FakeShell> shell = std::make_shared<FakeShell>();
  std::shared_ptr<engine::Room> room;
  std::vector<stage::ObjPtr> loose;  // pick-ups and spots made by the tests

  Level3() {
    rt.addLibrary(stage::Library::load(std::string(ESCAPE_ART_DIR) + "/level3.json", "level3"));
    levels::registerLevel3(rt.classes());
    engine::setShellPort(shell);
    room = makeRoom();
  }
  ~Level3() override { engine::setShellPort(nullptr); }

  // A new room, held by the shell and on the stage, 10 ms after its room view was entered: level
  // 3's room, or the engine on level 3's art with the constants and tables given.
  std::shared_ptr<engine::Room> makeRoom(std::optional<engine::RoomConfig> cfg = std::nullopt) {
    if (cfg)
      rt.classes().addFactory("level3", "level3", [c = *cfg] { return std::make_shared<engine::Room>(c); });
    else
      levels::registerLevel3(rt.classes());
    auto r = std::dynamic_pointer_cast<engine::Room>(rt.create("level3"));
    shell->current = r.get();
    rt.stage().addChild(r);
    wait(10);
    return r;
  }

  void wait(stage::Ms ms) { rt.sched().runFor(ms); }

  levels::level3& l3() { return dynamic_cast<levels::level3&>(*room); }
  stage::DisplayObject* slot(int i) { return room->slot(i); }
  stage::DisplayObject* icon(int n) { return room->icon(n); }
  int objectId(int i) { return slot(i)->props().getInt("objectId"); }
  int freeOf(int i) { return slot(i)->props().getInt("free"); }
  // Items in slots 1 upward, up to the first empty slot.
  std::vector<int> held() {
    std::vector<int> v;
    for (int i = 1; i <= 30 && freeOf(i) == 1; ++i) v.push_back(objectId(i));
    return v;
  }

  // A loose object with a built name (a pick-up "thing7", a spot "hitstobj5").
  stage::DisplayObject* named(const std::string& name) {
    auto o = std::make_shared<stage::Shape>();
    o->setName(name);
    loose.push_back(o);
    return o.get();
  }
  template <auto F>
  void send(stage::DisplayObject* target) {
    stage::Event e{stage::Ev::PointerDown, target, target};
    ((*room).*F)(e);
    rt.sched().flush();
  }
  void take(int n) { send<&engine::Room::addstoragefunction>(named("thing" + std::to_string(n))); }
  void takeAll(std::initializer_list<int> items) {
    for (int n : items) take(n);
  }
  void select(int n) { send<&engine::Room::selectfun>(icon(n)); }
  void use(int item, int spot) {
    select(item);
    send<&engine::Room::hitobject>(named("hitstobj" + std::to_string(spot)));
  }

  // A finger on the centre of an object's visible area.
  void tap(stage::DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    auto p = o->bounds(&rt.stage()).centre();
    rt.input().pointerDown(p);
    rt.input().pointerUp(p);
    rt.sched().flush();
  }
  void tapName(const std::string& name) { tap(room->child(name)); }
  std::string view() { return room->currentLabel(); }
};

inline bool glows(const stage::DisplayObject* o) { return o && !o->filters.empty(); }

}  // namespace enginetest
