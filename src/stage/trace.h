// The --trace channel: every event, timer and frame change, on standard error when enabled.
#pragma once
#include <string>

namespace stage {
void setTrace(bool on);
bool tracing();
void traceLine(const std::string& line);
}  // namespace stage
