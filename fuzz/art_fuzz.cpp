// The art loader: parse and check a document, make a few of its symbols, put them on the
// stage, run a few frames and visit every labelled frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "stage/art.h"
#include "stage/clip.h"
#include "stage/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<stage::Library> lib;
  try {
    lib = stage::Library::parse(text, "fuzz", "fuzz.json");
  } catch (const stage::ArtError&) {
    return 0;
  }
  stage::Runtime rt;
  rt.addLibrary(lib);
  int made = 0;
  for (auto& [name, sym] : lib->symbols) {
    if (made++ == 4) break;
    auto o = rt.create(name);
    if (!o) continue;
    rt.stage().addChild(o);
    if (auto* clip = dynamic_cast<stage::Clip*>(o.get()))
      for (auto& [label, frame] : sym.labels) clip->gotoAndStop(std::string_view(label));
  }
  rt.sched().runFor(10 * 40);
  rt.input().pointerDown({rt.stage().stageWidth / 2, rt.stage().stageHeight / 2});
  rt.input().pointerUp({rt.stage().stageWidth / 2, rt.stage().stageHeight / 2});
  (void)rt.stage().bounds();
  return 0;
}
