// Level 4's room on its art, on a runtime of its own, with a stand-in shell that counts the
// room's calls. Taps go through hit testing, as a finger's would.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/level4/level4.h"
#include "levels/level4/register_level4.h"
#include "stage/runtime.h"

namespace level4test {

struct CountingShell : engine::ShellPort {
  const stage::DisplayObject* room = nullptr;
  bool host = true;
  int ads = 0, clocks = 0, scores = 0, incs = 0, escapes = 0, optionsHidden = 0;
  bool holds(const stage::DisplayObject* r) const override { return r && r == room; }
  void showOphide(bool) override {}
  void hideOptions() override { ++optionsHidden; }
  void interAdFun() override { ++ads; }
  void startClock(int) override { ++clocks; }
  void scoreFunc(int) override { ++scores; }
  void incFunc() override { ++incs; }
  bool showsLevelHost() const override { return host; }
  void showEscapePage() override { ++escapes; }
};

struct Level4 : ::testing::Test {
  stage::Runtime rt;
  std::shared_ptr<CountingShell> shell = std::make_shared<CountingShell>();
  std::shared_ptr<levels::level4> room;
  std::vector<stage::ObjPtr> loose;

  Level4() {
    rt.addLibrary(stage::Library::load(std::string(ESCAPE_ART_DIR) + "/level4.json", "level4"));
    levels::registerLevel4(rt.classes());
    engine::setShellPort(shell);
    room = std::dynamic_pointer_cast<levels::level4>(rt.create("level4"));
    shell->room = room.get();
    rt.stage().addChild(room);
    wait(10);
  }
  ~Level4() override { engine::setShellPort(nullptr); }

  void wait(stage::Ms ms) { rt.sched().runFor(ms); }
  // Enters a view (from a view nothing leads to, when it is shown already).
  void go(const std::string& label) {
    if (room->currentLabel() == label) room->showView("zoom11");
    room->showView(label);
    wait(10);
  }
  stage::DisplayObject* at(const std::string& path) { return room->find(path); }
  stage::Clip* clip(const std::string& path) { return room->findAs<stage::Clip>(path); }
  int frameOf(const std::string& path) {
    auto* c = clip(path);
    return c ? c->currentFrame() : -1;
  }
  bool shown(const std::string& path) {
    auto* o = at(path);
    return o && o->visible();
  }

  // A finger on the centre of the object; false when something else takes the tap.
  bool tap(const std::string& path) {
    auto* o = at(path);
    if (!o) return false;
    auto p = o->bounds(&rt.stage()).centre();
    auto* hit = rt.input().hitAt(p);
    bool ok = hit == o || (dynamic_cast<stage::Container*>(o) &&
                           static_cast<stage::Container*>(o)->contains(hit));
    if (!ok) ADD_FAILURE() << path << ": the tap reaches " << (hit ? hit->name() + "/" + hit->symbolName() : "nothing");
    rt.input().pointerDown(p);
    rt.input().pointerUp(p);
    rt.sched().flush();
    return ok;
  }
  // Item n straight into the strip, as a clip's hand-over does.
  void give(int n) {
    room->addstorage(room->icon(n), n);
    room->move_inv();
    room->setFlag("th" + std::to_string(n));
  }
  void select(int n) {
    stage::Event e{stage::Ev::PointerDown, room->icon(n), room->icon(n)};
    room->selectfun(e);
  }
  // Item n used on the spot at `path` (the spot's own pointer-down).
  void use(int n, const std::string& path) {
    select(n);
    auto* s = at(path);
    ASSERT_NE(s, nullptr) << path;
    stage::Event e{stage::Ev::PointerDown, s, s};
    s->fire(e);
    rt.sched().flush();
  }
  int slotOf(int n) { return room->icon(n)->props().getInt("refid"); }
  std::vector<int> held() {
    std::vector<int> v;
    for (int i = 1; i <= 36; ++i)
      if (room->slot(i)->props().getInt("free") == 1) v.push_back(room->slot(i)->props().getInt("objectId"));
    return v;
  }
};

}  // namespace level4test
