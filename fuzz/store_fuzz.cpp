// The progress store: whatever file it finds, it opens without a fault, flushes, and the
// flushed file loads back with the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "device/store.h"

namespace fs = std::filesystem;

namespace {

// A folder of this run's own, in memory where the system has such a folder (flushes sync
// their file), removed at exit.
const std::string& folder() {
  static const struct Folder {
    std::string path;
    Folder() {
      fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
      path = (base / "escape-fuzz-store-XXXXXX").string();
      if (!::mkdtemp(path.data())) __builtin_trap();
    }
    ~Folder() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } dir;
  return dir.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& dir = folder();
  for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
  std::ofstream(dir + "/Keltrum.json", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
  auto given = nlohmann::json::parse(data, data + size, nullptr, false);
  {
    device::FileStores stores(dir);
    auto s = stores.open("Keltrum");
    s->set("fuzz", 1);
    if (!s->flush()) return 0;  // a key that is not UTF-8 cannot be written
  }
  device::FileStores again(dir);
  auto s = again.open("Keltrum");
  if (s->get("fuzz") != 1.0) __builtin_trap();
  // A file of numbers only was taken as it stood; any other was set aside.
  bool taken = given.is_object();
  for (auto& [k, v] : given.items()) taken = taken && v.is_number();
  if (taken)
    for (auto& [k, v] : given.items())
      if (k != "fuzz" && s->get(k) != v.get<double>()) __builtin_trap();
  return 0;
}
