/*
 * Holds one process-wide switch and writes tagged lines to standard error while on.
 */
#include "trace.h"

#include <cstdio>

namespace stage {
namespace {
bool gTrace = false;
}
void setTrace(bool on) { gTrace = on; }
bool tracing() { return gTrace; }
void traceLine(const std::string& line) {
  if (gTrace) std::fprintf(stderr, "[trace] %s\n", line.c_str());
}
}  // namespace stage
