// Binds the shell's classes to the symbols of the art library "shell".
#pragma once
#include "stage/classes.h"

namespace shell {

void registerShell(stage::Classes& classes);

}  // namespace shell
