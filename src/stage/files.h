// Reading a whole input file that may be hostile: only a regular file is read (a folder, a
// FIFO or a device is refused without blocking), and only up to a size limit.
#pragma once
#include <cstddef>
#include <limits>
#include <string>

namespace stage {

enum class FileRead { Done, Missing, Failed };

// Reads `path` into `out`. Missing when there is no such file; Failed, with `why` saying what
// is wrong ("is not a regular file"), when it cannot be read, is not a regular file or holds
// more than `maxBytes`.
FileRead readRegularFile(const std::string& path, std::string& out, std::string& why,
                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace stage
