/*
 * Pairs each C++ class with a symbol name in the scope "shell"; the two may differ, as
 * PlaceholderRoom and "placeholderRoom" do.
 */
#include "register.h"

#include "shell/mainclass.h"
#include "shell/placeholder.h"
#include "shell/preloader.h"
#include "shell/promotion.h"

namespace shell {

void registerShell(stage::Classes& classes) {
  classes.add<Mainclass>("Mainclass", "shell");
  classes.add<PreloaderClass>("PreloaderClass", "shell");
  classes.add<adfvghfjg_1651>("adfvghfjg_1651", "shell");
  classes.add<PlaceholderRoom>("placeholderRoom", "shell");
}

}  // namespace shell
