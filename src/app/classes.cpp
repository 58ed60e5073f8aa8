#include "game.h"

#ifdef ESCAPE_HAS_SHELL
#include "shell/register.h"
#endif

namespace app {

void registerClasses(stage::Classes& classes) {
#ifdef ESCAPE_HAS_SHELL
  shell::registerShell(classes);
#endif
  (void)classes;
}

}  // namespace app
