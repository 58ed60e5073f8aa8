// The room test kit: one stand-in shell, one room fixture for any level (its art loaded, its
// classes registered, the room on the stage 10 ms after its start) and one set of verbs: give,
// select and use an item, tap through hit testing, press whatever covers, go to a view. Engine
// tests give a small room inline (inlineLibrary) instead of a level's art.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "engine/gen1/room.h"
#include "engine/toolkit/shell_port.h"
#include "engine/toolkit/strip.h"
#include "stage/runtime.h"

namespace roomkit {

// Records every call a room makes on its shell.
struct StandInShell : engine::ShellPort {
  const stage::DisplayObject* current = nullptr;  // the room the shell holds
  bool host = true;   // the level host is shown
  int hosted = 0;     // the level it shows (0: whichever asks)
  bool ophide = false;
  int clocks = 0, stops = 0, scores = 0, incs = 0, ads = 0, escapes = 0, optionsHidden = 0;
  // Levels named by startClock and scoreFunc, in call order; stopClock's as negative numbers.
  std::vector<int> levels;

  bool holds(const stage::DisplayObject* room) const override { return room && room == current; }
  void showOphide(bool shown) override { ophide = shown; }
  void hideOptions() override { ++optionsHidden; }
  void interAdFun() override { ++ads; }
  void startClock(int level) override { ++clocks; levels.push_back(level); }
  void stopClock(int level) override { ++stops; levels.push_back(-level); }
  void scoreFunc(int level) override { ++scores; levels.push_back(level); }
  void incFunc() override { ++incs; }
  bool showsLevelHost() const override { return host; }
  bool hostsLevel(int level) const override { return host && (hosted == 0 || level == hosted); }
  void showEscapePage() override { ++escapes; }
};

// A level's art as the game loads it: levelN.json, then the documents of levelN/ in name order.
inline std::shared_ptr<const stage::Library> levelArt(int level) {
  namespace fs = std::filesystem;
  const std::string name = "level" + std::to_string(level);
  const fs::path dir = ESCAPE_ART_DIR;
  std::vector<std::string> docs;
  if (fs::is_directory(dir / name))
    for (auto& e : fs::directory_iterator(dir / name))
      if (e.path().extension() == ".json") docs.push_back(e.path().string());
  std::sort(docs.begin(), docs.end());
  docs.insert(docs.begin(), (dir / (name + ".json")).string());
  return stage::Library::loadAll(docs, name);
}

// A small art document given inline, as a library named `name`.
inline std::shared_ptr<const stage::Library> inlineLibrary(std::string_view json,
                                                           const std::string& name) {
  return stage::Library::parse(json, name, name + ".json");
}

template <class R = engine::Room>
struct RoomTest : ::testing::Test {
  stage::Runtime rt;
  std::shared_ptr<StandInShell> shell = std::make_shared<StandInShell>();
  std::shared_ptr<R> room;
  std::string roomClass;
  std::vector<stage::ObjPtr> loose;  // pick-ups and spots made by the tests
  std::string pickupPrefix = "thing";  // the name of a room's pick-ups before their number

  // The room `roomClass` of `library`, with the classes that `registerFn` registers.
  RoomTest(std::shared_ptr<const stage::Library> library, std::string cls,
           const std::function<void(stage::Classes&)>& registerFn)
      : roomClass(std::move(cls)) {
    rt.addLibrary(std::move(library));
    if (registerFn) registerFn(rt.classes());
    engine::setShellPort(shell);
    renew();
  }
  ~RoomTest() override { engine::setShellPort(nullptr); }

  // A new room in place of the current one, held by the shell, 10 ms after its start.
  void renew() {
    if (room && room->parent()) rt.stage().removeChild(*room);
    room = std::dynamic_pointer_cast<R>(rt.create(roomClass));
    ASSERT_NE(room, nullptr) << roomClass;
    shell->current = room.get();
    rt.stage().addChild(room);
    wait(10);
  }

  void wait(stage::Ms ms) { rt.sched().runFor(ms); }
  void flush() { rt.sched().flush(); }
  std::string view() const { return room->currentLabel(); }
  stage::DisplayObject* at(std::string_view path) const { return room->find(path); }
  stage::Clip* clip(std::string_view path) const { return room->template findAs<stage::Clip>(path); }
  int frameOf(std::string_view path) const {
    auto* c = clip(path);
    return c ? c->currentFrame() : -1;
  }
  bool shown(std::string_view path) const {
    auto* o = at(path);
    return o && o->visible();
  }

  // Enters a view; one already shown is entered again (through "via", a view nothing leads to).
  void go(const std::string& label, const std::string& via = "zoom11") {
    if (room->currentLabel() == label) room->showView(via);
    room->showView(label);
    wait(10);
  }

  // A finger on the centre of the object's visible area; false (and a failure naming what
  // takes it) when something else takes the tap.
  bool tap(stage::DisplayObject* o, std::string_view what = "") {
    if (!o) {
      ADD_FAILURE() << what << " is not there";
      return false;
    }
    auto p = o->bounds(&rt.stage()).centre();
    auto* hit = rt.input().hitAt(p);
    auto* box = dynamic_cast<stage::Container*>(o);
    bool ok = hit == o || (box && box->contains(hit));
    if (!ok)
      ADD_FAILURE() << (what.empty() ? o->name() : std::string(what)) << ": the tap reaches "
                    << (hit ? hit->name() + "/" + hit->symbolName() : "nothing");
    rt.input().pointerDown(p);
    rt.input().pointerUp(p);
    flush();
    return ok;
  }
  bool tap(std::string_view path) { return tap(at(path), path); }
  // A finger on the centre of the object, taken by whatever lies on top there (a blocker, a
  // cover), with no check of who takes it.
  void touch(std::string_view path) {
    auto* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    auto p = o->bounds(&rt.stage()).centre();
    rt.input().pointerDown(p);
    rt.input().pointerUp(p);
    flush();
  }

  // A pointer-down on the object whatever covers it (the handlers are what is tested).
  void press(stage::DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    stage::Input::dispatch(stage::Ev::PointerDown, o, o->bounds(&rt.stage()).centre());
    flush();
  }
  void press(std::string_view path) {
    auto* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    press(o);
  }

  // A click (press and release on the same target) on the object at `path`.
  void click(std::string_view path) {
    auto* c = at(path);
    ASSERT_NE(c, nullptr) << path;
    stage::Event e{stage::Ev::Click, c, c};
    c->fire(e);
    flush();
  }
  // The object's own pointer-down (a spot tapped with nothing selected, a control).
  void fire(std::string_view path) {
    auto* s = at(path);
    ASSERT_NE(s, nullptr) << path;
    stage::Event e{stage::Ev::PointerDown, s, s};
    s->fire(e);
    flush();
  }
  stage::DisplayObject* icon(int n) const { return room->icon(n); }
  stage::DisplayObject* slot(int i) const { return room->slot(i); }

  // A loose object with a built name (a pick-up "thing7", a spot "hitstobj5").
  stage::DisplayObject* named(const std::string& name) {
    auto o = std::make_shared<stage::Shape>();
    o->setName(name);
    loose.push_back(o);
    return o.get();
  }

  // Item n straight into the strip, as a clip's hand-over does.
  void give(int n) {
    room->addstorage(room->icon(n), n);
    room->move_inv();
    room->setFlag("th" + std::to_string(n));
  }
  // Item n taken from a loose pick-up pickupPrefix + N.
  void take(int n) {
    auto* p = named(pickupPrefix + std::to_string(n));
    room->wirePickup(p);
    stage::Input::dispatch(stage::Ev::PointerDown, p, {});
    flush();
  }
  void select(int n) {
    stage::Event e{stage::Ev::PointerDown, room->icon(n), room->icon(n)};
    room->selectfun(e);
    flush();
  }
  // Item n used on the spot at `path`, a child of the view shown (its own pointer-down).
  void use(int n, const std::string& path) {
    select(n);
    fire(path);
  }
  // Item n used on a loose spot hitstobjS wired to the room, whatever view is shown.
  void useAt(int n, int spot) {
    select(n);
    auto* s = named("hitstobj" + std::to_string(spot));
    room->wireSpot(s);
    stage::Input::dispatch(stage::Ev::PointerDown, s, {});
    flush();
  }

  // The level's end reached just now: its calls on the shell made once each (the score, the
  // progress, the options button hidden), then the level-complete page `delay` ms later and
  // not a millisecond sooner. A failure names the caller's line.
  void expectEndThenPage(stage::Ms delay = 400,
                         std::source_location from = std::source_location::current()) {
    ::testing::ScopedTrace trace(from.file_name(), static_cast<int>(from.line()), "the level end");
    EXPECT_EQ(shell->scores, 1);
    EXPECT_EQ(shell->incs, 1);
    EXPECT_EQ(shell->optionsHidden, 1);
    wait(delay - 1);
    EXPECT_EQ(shell->escapes, 0);
    wait(1);
    EXPECT_EQ(shell->escapes, 1);
  }

  int slotOf(int n) const { return room->icon(n)->props().getInt("refid"); }
  int objectId(int i) const { return room->slot(i)->props().getInt("objectId"); }
  int freeOf(int i) const { return room->slot(i)->props().getInt("free"); }
  // Items in slots 1 upward, up to the first empty slot.
  std::vector<int> held() const {
    std::vector<int> v;
    for (int i = 1; room->slot(i) && freeOf(i) == 1; ++i) v.push_back(objectId(i));
    return v;
  }
};

inline bool glows(const stage::DisplayObject* o) { return o && !o->filters.empty(); }

// The strip's searched slots in order: the item each holds, 0 for an empty one, up to the last
// taken (the strips of levels 1 and 2, whose gaps show until they are closed).
inline std::vector<int> slotItems(const engine::Strip& strip) {
  std::vector<int> v;
  for (int i = 1; i <= strip.config().freeSearch; ++i)
    v.push_back(strip.slotTaken(i) ? strip.itemIn(i) : 0);
  while (!v.empty() && v.back() == 0) v.pop_back();
  return v;
}

// The fixture of one level's room: its art as the game loads it, its classes registered.
template <class R, int Level, auto Register>
struct LevelRoom : RoomTest<R> {
  LevelRoom() : RoomTest<R>(levelArt(Level), "level" + std::to_string(Level), Register) {}
};

}  // namespace roomkit
