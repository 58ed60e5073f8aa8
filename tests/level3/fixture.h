// Level 3's room with all its art (the room-wide document and the views' documents), on a
// runtime of its own, with the stand-in shell of the engine tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../engine/fixture.h"

namespace level3test {

struct Room3 : ::testing::Test {
  stage::Runtime rt;
  std::shared_ptr<enginetest::FakeShell> shell = std::make_shared<enginetest::FakeShell>();
  std::shared_ptr<engine::Room> room;

  Room3() {
    namespace fs = std::filesystem;
    std::string dir = ESCAPE_ART_DIR;
    std::vector<std::string> docs;
    for (auto& e : fs::directory_iterator(dir + "/level3")) docs.push_back(e.path().string());
    std::sort(docs.begin(), docs.end());
    docs.insert(docs.begin(), dir + "/level3.json");
    rt.addLibrary(stage::Library::loadAll(docs, "level3"));
    levels::registerLevel3(rt.classes());
    engine::setShellPort(shell);
    room = std::dynamic_pointer_cast<engine::Room>(rt.create("level3"));
    shell->current = room.get();
    rt.stage().addChild(room);
    wait(10);
  }
  ~Room3() override { engine::setShellPort(nullptr); }

  void wait(stage::Ms ms) { rt.sched().runFor(ms); }
  stage::Clip* clip(std::string_view path) { return room->findAs<stage::Clip>(path); }
  int frameOf(std::string_view path) {
    auto* c = clip(path);
    return c ? c->currentFrame() : 0;
  }
  // A press on the object, whatever covers it (the handlers are what is tested).
  void press(std::string_view path) {
    auto* o = room->find(path);
    ASSERT_NE(o, nullptr) << path;
    stage::Input::dispatch(stage::Ev::PointerDown, o, o->bounds(&rt.stage()).centre());
    rt.sched().flush();
  }
  void show(const char* label) {
    room->showView(label);
    rt.sched().flush();
  }
  // A new room in place of the current one, 10 ms after its start.
  void renew() {
    rt.stage().removeChild(*room);
    room = std::dynamic_pointer_cast<engine::Room>(rt.create("level3"));
    shell->current = room.get();
    rt.stage().addChild(room);
    wait(10);
  }
  // Item n put into the strip, as a clip's hand-over would.
  void hold(int n) {
    room->addstorage(room->icon(n), n);
    room->move_inv();
  }
  // Item n selected, then a press on a use spot of that number standing on the view shown.
  void use(int n, int spot) {
    press("storagedevice.stobj" + std::to_string(n));
    auto s = std::make_shared<stage::Shape>();
    s->setName("hitstobj" + std::to_string(spot));
    room->wireSpot(s.get());
    stage::Input::dispatch(stage::Ev::PointerDown, s.get(), {});
    rt.sched().flush();
  }
};

}  // namespace level3test
