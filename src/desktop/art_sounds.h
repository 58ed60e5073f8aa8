// Where the art keeps its sounds: each library's `sounds` table, paths relative to the folder
// of the art file.
#pragma once
#include <optional>
#include <string>

#include "stage/art.h"
#include "stage/runtime.h"

namespace desktop {

std::optional<std::string> soundFile(const stage::Library& lib, const std::string& soundId);
// Searches the libraries of the running game: the shell's, then the rooms'.
std::optional<std::string> soundFileInGame(const stage::Runtime& rt, const std::string& soundId);

}  // namespace desktop
