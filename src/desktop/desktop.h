// The desktop front end: the game in an SDL window, screenshots without a display, and the
// services of a desktop run.
#pragma once
#include <optional>
#include <string>
#include <utility>

#include "device/services.h"
#include "stage/runtime.h"

namespace device {
struct Options;
}

namespace desktop {

struct WindowOptions {
  std::optional<std::pair<int, int>> size;  // a window of this size; full screen when absent
  std::string title = "escape";
};

// Opens the window and runs the game in real time until it quits. Returns the exit status:
// 0 after a quit, 3 when no window could be opened.
int runWindow(stage::Runtime& rt, const WindowOptions& opts);

// Renders the stage as it stands, without a display, into a PNG file: at the stage's size, or
// fitted to `size` as a window of that size shows it. False with a message on standard error
// when that cannot be done.
bool saveScreenshot(stage::Runtime& rt, const std::string& pngPath,
                    std::optional<std::pair<int, int>> size = std::nullopt);

// The services of a desktop run: SDL sound and lifecycle, the rest from the device layer.
device::Services makeDesktopServices(const device::Options& opts);

}  // namespace desktop
