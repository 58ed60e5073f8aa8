/*
 * Keeps each progress store as a map in memory, loaded from its JSON file at construction and
 * written back whole by flush(). Loading decides whether the file may be replaced: if it can be
 * neither read nor moved aside, writable_ goes false and the store works in memory only.
 * FileStores hands out one shared FileStore per name, so its holders see the same values. Failures
 * go to standard error and come back as return values, while a bad store name or an empty data
 * folder throws.
 */
#include "device/store.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "stage/files.h"

namespace device {

namespace fs = std::filesystem;

namespace {

// Reads errno, so call it straight after the failing call, before anything else can change it.
std::string sysError(const std::string& what) { return what + ": " + std::strerror(errno); }

void report(const std::string& msg) { std::cerr << "escape: progress store: " << msg << '\n'; }

// Writes all of `data` to fd, across short writes and interrupts.
bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as failure too; otherwise the loop could spin without progress.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A rename is an entry in the folder, so the folder itself must be synced for the new name to
// survive a crash.
bool syncDir(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Moves `from` to a name not yet taken: <from>.corrupt, then <from>.corrupt.1 and on. An
// existing file is never replaced.
std::optional<std::string> setAside(const std::string& from) {
  for (int n = 0; n < 1000; ++n) {
    std::string to = from + ".corrupt" + (n ? "." + std::to_string(n) : "");
    // The kernel checks and renames in one step here, so a file that appears in between is not
    // lost.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return to;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
    // The file system cannot refuse to replace: take a name that is free now.
    std::error_code ec;
    // When existence cannot be determined, the name is treated as taken.
    if (fs::exists(to, ec) || ec) continue;
    if (std::rename(from.c_str(), to.c_str()) == 0) return to;
    return std::nullopt;
  }
  return std::nullopt;
}

// Temporary files of flushes that never finished (the process was killed between making one
// and renaming it): <name>.json.tmp-XXXXXX, as mkostemp names them.
void removeStaleTemporaries(const std::string& dir, const std::string& file) {
  const std::string prefix = fs::path(file).filename().string() + ".tmp-";
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // The six characters are the part mkostemp fills in: for game.json, "game.json.tmp-a1B2c3"
    // matches (14 + 6), while a longer or shorter name is left alone.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
        it->is_regular_file(ec))
      ::unlink(it->path().c_str());
  }
}

}  // namespace

std::optional<std::string> unwritableFolder(const std::string& dir) {
  std::error_code ec;
  // Made absolute so that the walk up through the parents can reach an existing folder even from a
  // relative path.
  fs::path p = fs::absolute(dir, ec);
  if (ec) return "cannot write in " + dir + ": " + ec.message();
  // The folder itself, or the nearest folder above it that is there, must take a new entry.
  while (!fs::exists(p, ec) && p.has_relative_path()) p = p.parent_path();
  if (!fs::is_directory(p, ec)) return "cannot write in " + dir + ": " + p.string() + " is not a folder";
  // Making a real folder tests what permission bits alone would not show, such as a read-only
  // mount.
  std::string probe = (p / ".escape-probe-XXXXXX").string();
  if (!::mkdtemp(probe.data())) return sysError("cannot write in " + dir);
  ::rmdir(probe.c_str());
  return std::nullopt;
}

std::string defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, so the location does not depend on the working directory.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/escape";
  std::string home;
  if (const char* h = std::getenv("HOME"); h && h[0]) {
    home = h;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  return home.empty() ? std::string() : home + "/.local/share/escape";
}

bool plainStoreName(std::string_view name) {
  if (name.empty()) return false;
  // With '/' and '.' refused, a name cannot lead out of the data folder.
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-';
    if (!ok) return false;
  }
  return true;
}

void checkStoreName(std::string_view name) {
  if (!plainStoreName(name))
    throw std::invalid_argument("store name \"" + std::string(name) +
                                "\" is not plain (letters, digits, '_' and '-' only)");
}

bool storableValue(std::string_view key, double value) {
  if (std::isfinite(value)) return true;
  report("\"" + std::string(key) + "\" not set: " + std::to_string(value) + " is not a finite number");
  return false;
}

// path_ is built from dir_, so dir_ must stay declared first.
FileStore::FileStore(std::string dir, std::string name)
    : dir_(std::move(dir)), path_((fs::path(dir_) / (name + ".json")).string()) {
  load();
}

void FileStore::load() {
  removeStaleTemporaries(dir_, path_);
  std::string text, failure;
  switch (stage::readRegularFile(path_, text, failure)) {
    case stage::FileRead::Missing:
      return;
    case stage::FileRead::Failed:
      report(path_ + ": " + failure + "; starting empty, not writing over it");
      // get and set go on working in memory, but every flush of this store returns false.
      writable_ = false;
      return;
    case stage::FileRead::Done:
      break;
  }
  // The false turns exceptions off: bad text gives a discarded value, tested below.
  auto j = nlohmann::json::parse(text, nullptr, false);
  std::string why;
  if (j.is_discarded()) {
    why = "it does not parse";
  } else if (!j.is_object()) {
    why = "it is not a JSON object";
  } else {
    for (auto& [k, v] : j.items())
      if (!v.is_number()) {
        why = "\"" + k + "\" is not a number";
        break;
      }
  }
  // Values are copied only after every entry has passed, so a bad file is never half loaded.
  if (why.empty()) {
    for (auto& [k, v] : j.items()) values_[k] = v.get<double>();
    return;
  }
  // Once moved, the old name is free and the store stays writable; the next flush creates a new
  // file.
  if (auto to = setAside(path_)) {
    report(path_ + " is corrupt (" + why + "); set aside as " + *to + "; starting empty");
  } else {
    report(sysError(path_ + " is corrupt (" + why + ") and cannot be set aside") +
           "; starting empty, not writing over it");
    writable_ = false;
  }
}

std::optional<double> FileStore::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void FileStore::set(std::string_view key, double value) {
  if (storableValue(key, value)) values_.insert_or_assign(std::string(key), value);
}

bool FileStore::flush() {
  if (!writable_) return false;
  std::string data;
  try {
    data = nlohmann::json(values_).dump();
  } catch (const nlohmann::json::exception& e) {  // a key that is not UTF-8
    failed(path_ + " not written: " + e.what());
    return false;
  }
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    failed("cannot make " + dir_ + ": " + ec.message());
    return false;
  }
  // The temporary sits beside the target because rename cannot cross file systems.
  std::string tmp = path_ + ".tmp-XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    failed(sysError("cannot write in " + dir_));
    return false;
  }
  // Synced before the rename, or a crash could leave the final name on incomplete data.
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  // Saved because close and unlink may overwrite errno; a later close error does not replace an
  // earlier one.
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), path_.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    failed("cannot write " + path_ + ": " + std::strerror(err));
    ::unlink(tmp.c_str());
    return false;
  }
  if (!syncDir(dir_)) {
    failed(sysError("cannot sync " + dir_));
    return false;
  }
  failing_ = false;
  return true;
}

void FileStore::failed(const std::string& msg) {
  if (!failing_) report(msg);
  failing_ = true;
}

FileStores::FileStores(std::string dataDir) : dir_(std::move(dataDir)) {
  if (dir_.empty()) throw std::invalid_argument("no data directory for the progress store");
}

std::optional<std::string> FileStores::checkWritable() {
  auto why = unwritableFolder(dir_);
  if (why) {
    report(*why + "; progress will not be kept");
    reported_ = true;
  }
  return why;
}

std::shared_ptr<Store> FileStores::open(std::string_view name) {
  checkStoreName(name);
  // The map holds weak pointers: a second open shares the live store, but after the last holder
  // lets go the next open reads the file again, and values not flushed are gone.
  auto& slot = open_[std::string(name)];
  if (auto s = slot.lock()) return s;
  auto s = std::make_shared<FileStore>(dir_, std::string(name));
  // Starts the store as already failing, so its first failed flush does not repeat the folder's
  // message.
  if (reported_) s->failing_ = true;
  slot = s;
  return s;
}

}  // namespace device
