/*
 * Holds the single Config, made on first call and shared by reference.
 */
#include "config.h"

namespace shell {

Config& config() {
  static Config c;
  return c;
}

}  // namespace shell
