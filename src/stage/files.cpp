/*
 * Opens the path once and checks type and size on that descriptor, not on the name, so the file
 * checked is the file read. The limit is tested against the reported size and again on each chunk.
 * When reading fails midway, out keeps the part already read.
 */
#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace stage {

FileRead readRegularFile(const std::string& path, std::string& out, std::string& why,
                         std::size_t maxBytes) {
  // Non-blocking, so that opening a FIFO returns at once; its type is checked next.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileRead::Missing;
    why = std::strerror(errno);
    return FileRead::Failed;
  }
  auto fail = [&](std::string what) {
    why = std::move(what);
    ::close(fd);
    return FileRead::Failed;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail("is not a regular file");
  auto tooLarge = [&] { return fail("is larger than " + std::to_string(maxBytes) + " bytes"); };
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
  out.clear();
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(std::strerror(errno));
    if (n == 0) break;
    // out never exceeds maxBytes, so the subtraction cannot wrap: with a limit of 100 and 90 held,
    // 11 more bytes are refused.
    if (static_cast<std::size_t>(n) > maxBytes - out.size()) return tooLarge();  // it grew
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return FileRead::Done;
}

}  // namespace stage
