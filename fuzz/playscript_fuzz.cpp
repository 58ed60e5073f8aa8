// The play-script parser: any text is either a script or a line-numbered error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/playscript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto script = app::PlayScript::parse(text, "fuzz.play", error);
  if (!script && error.rfind("fuzz.play:", 0) != 0) __builtin_trap();  // an error names its line
  return 0;
}
