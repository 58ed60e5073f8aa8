#include "game.h"

#ifdef ESCAPE_HAS_SHELL
#include "shell/register.h"
#endif
#ifdef ESCAPE_HAS_LEVELS
#include "levels/register.h"
#endif

namespace app {

void registerClasses(stage::Classes& classes) {
#ifdef ESCAPE_HAS_SHELL
  shell::registerShell(classes);
#endif
#ifdef ESCAPE_HAS_LEVELS
  levels::registerLevels(classes);
#endif
  (void)classes;
}

}  // namespace app
