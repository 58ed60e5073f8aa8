/*
 * Holds the one Services instance, created empty on first call.
 */
#include "device/services.h"

namespace device {

Services& services() {
  static Services s;
  return s;
}

}  // namespace device
