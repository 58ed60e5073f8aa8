// Putting a run together: art libraries, services, classes, and the shell on the stage.
#pragma once
#include <string>

#include "options.h"
#include "stage/runtime.h"

namespace app {

class Game {
 public:
  Game(stage::Runtime& rt, const Options& o) : rt_(rt), opts_(o) {}
  ~Game();
  // Loads the art, installs the services, registers the classes and puts the shell on the
  // stage; false with `error` when the art is broken.
  bool start(std::string& error);
  int runWindow();
  bool screenshot(const std::string& path, std::string& error);
  bool downloadsPending() const;
  void pollDownloads();

 private:
  stage::Runtime& rt_;
  Options opts_;
};

// Registers every code class of the game with its art symbol.
void registerClasses(stage::Classes& classes);

}  // namespace app
