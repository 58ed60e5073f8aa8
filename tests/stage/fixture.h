// A runtime with an art document given inline, for the stage tests.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/runtime.h"

namespace stagetest {

struct World {
  stage::Runtime rt;
  std::shared_ptr<const stage::Library> lib;
  explicit World(const std::string& json) {
    lib = stage::Library::parse(json, "test", "test.json");
    rt.addLibrary(lib);
  }
  stage::ClipPtr make(const std::string& symbol, bool onStage = true) {
    auto c = std::dynamic_pointer_cast<stage::Clip>(rt.create(symbol));
    if (c && onStage) rt.stage().addChild(c);
    rt.sched().flush();
    return c;
  }
  void down(stage::Point p) { rt.input().pointerDown(p); rt.sched().flush(); }
  void up(stage::Point p) { rt.input().pointerUp(p); rt.sched().flush(); }
  void tap(stage::Point p) { down(p); up(p); }
};

// A log that clips and handlers write to, so order can be checked.
inline std::vector<std::string>& log() {
  static std::vector<std::string> l;
  return l;
}

}  // namespace stagetest
