/*
 * Hands the one class registry to the shell's registration, then the levels'.
 */
#include "game.h"
#include "levels/register.h"
#include "shell/register.h"

namespace app {

void registerClasses(stage::Classes& classes) {
  shell::registerShell(classes);
  levels::registerLevels(classes);
}

}  // namespace app
