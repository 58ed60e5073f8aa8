// Progress stores kept as JSON files of numbers, one per store name, written atomically.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "device/services.h"

namespace device {

// $XDG_DATA_HOME/escape, else ~/.local/share/escape; empty when no home folder is known.
std::string defaultDataDir();

// Why no progress could be written in `dir` (it, or the nearest folder above it that is there,
// takes no new entry), or nullopt when it can. Leaves nothing behind.
std::optional<std::string> unwritableFolder(const std::string& dir);

// Store names become file names: only letters, digits, '_' and '-', not empty.
bool plainStoreName(std::string_view name);
// Throws std::invalid_argument for a name that is not plain.
void checkStoreName(std::string_view name);
// Stores hold finite numbers only (JSON has no others); false, with a message, for the rest.
bool storableValue(std::string_view key, double value);

// The store <dir>/<name>.json. A missing file is an empty store; a file that does not parse or
// holds something other than numbers is set aside as <name>.json.corrupt (or the next free
// name) and the store starts empty; one that is not a regular file (a folder, a FIFO) is
// neither read nor written over. Flush writes a temporary file, syncs it, renames it over the
// old one and syncs the folder, so the file always holds the old or the new contents; the
// temporary files of flushes cut short are removed when the store is opened. Of failed flushes
// in a row only the first is reported.
class FileStore : public Store {
 public:
  FileStore(std::string dir, std::string name);
  std::optional<double> get(std::string_view key) const override;
  void set(std::string_view key, double value) override;
  bool flush() override;

  const std::string& path() const { return path_; }

 private:
  std::string dir_, path_;
  std::map<std::string, double, std::less<>> values_;
  bool writable_ = true;  // false when the old file could neither be read nor set aside
  bool failing_ = false;  // a failed flush was reported; later ones are not, until one succeeds
  void load();
  void failed(const std::string& msg);
  friend class FileStores;
};

class FileStores : public Stores {
 public:
  explicit FileStores(std::string dataDir);  // throws std::invalid_argument when empty
  // Reports on standard error, once, a data folder that cannot be written; the stores opened
  // afterwards then report no flush failure of their own until one succeeds.
  std::optional<std::string> checkWritable();
  // The same store while it is held; throws std::invalid_argument for a name not plain.
  std::shared_ptr<Store> open(std::string_view name) override;

 private:
  std::string dir_;
  std::map<std::string, std::weak_ptr<FileStore>, std::less<>> open_;
  bool reported_ = false;
};

}  // namespace device
