// The package loader past its digest: parse, make the package and show it, tap every target
// of its taps, play some frames and run its delays to the end.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "shell/package.h"
#include "stage/runtime.h"

namespace {

// The level the package says it is for (11 to 19), so that well-formed packages get past that
// check; 12 for any other.
int levelOf(std::string_view text) {
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_object() && doc.contains("package") && doc["package"].is_object()) {
    const auto& lev = doc["package"].value("level", nlohmann::json());
    if (lev.is_number_integer() && lev.get<std::int64_t>() >= 11 && lev.get<std::int64_t>() <= 19)
      return static_cast<int>(lev.get<std::int64_t>());
  }
  return 12;
}

// Clicks every object that a tap action of `o`'s symbol names, in o and in its subtree.
void tapAll(stage::DisplayObject& o, const shell::Package& pkg) {
  auto* c = dynamic_cast<stage::Container*>(&o);
  if (!c) return;
  if (auto it = pkg.actions.find(o.symbolName()); it != pkg.actions.end())
    for (auto& [path, list] : it->second->taps)
      if (auto* target = c->find(path)) stage::Input::dispatch(stage::Ev::Click, target, {});
  std::vector<stage::ObjPtr> kids(c->children().begin(), c->children().end());
  for (auto& k : kids)
    if (k->parent() == c) tapAll(*k, pkg);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<const shell::Package> pkg;
  try {
    pkg = shell::parsePackage(bytes, levelOf(bytes));
  } catch (const shell::PackageError&) {
    return 0;
  }
  stage::Runtime rt;
  auto root = shell::instantiatePackage(pkg);
  if (!root) return 0;
  rt.stage().addChild(root);
  rt.sched().flush();
  tapAll(*root, *pkg);
  rt.sched().runFor(50 * 40);
  tapAll(*root, *pkg);
  // Then only timers, without thousands of ticks: every delay, nested as deep as allowed, or
  // a bounded number of them where delayed jumps keep each other going.
  auto& sched = rt.sched();
  sched.setTicker(stage::Ms(1) << 40, [&rt] { rt.tick(); });
  int callbacks = 0;
  sched.afterEach = [&callbacks] { ++callbacks; };
  for (stage::Ms s = 0; s < shell::kMaxActionDelay * (shell::kMaxActionNesting + 1) && sched.pending() > 0 &&
                        callbacks < 5000;
       s += 1000)
    sched.runFor(1000);
  return 0;
}
