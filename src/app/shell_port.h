// The game's shell behind the rooms' port.
#pragma once

namespace app {

// Makes the game's shell (Mainclass::instance()) the shell every room reaches.
void installShellPort();

}  // namespace app
