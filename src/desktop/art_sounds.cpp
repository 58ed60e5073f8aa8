/*
 * Looks up a sound id in the art libraries' tables and turns the entry into a file path.
 */
#include "art_sounds.h"

#include <filesystem>

namespace desktop {

std::optional<std::string> soundFile(const stage::Library& lib, const std::string& soundId) {
  auto it = lib.sounds.find(soundId);
  if (it == lib.sounds.end()) return std::nullopt;
  std::filesystem::path p(it->second);
  // An absolute entry is kept as it is.
  if (p.is_relative()) p = std::filesystem::path(lib.file).parent_path() / p;
  return p.string();
}

std::optional<std::string> soundFileInGame(const stage::Runtime& rt, const std::string& soundId) {
  // The first library that knows the id wins.
  for (auto& lib : rt.libraries())
    if (auto f = soundFile(*lib, soundId)) return f;
  return std::nullopt;
}

}  // namespace desktop
