// Display data: symbols with frames, labels and placements, loaded from JSON art documents.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display.h"

namespace stage {

// Limits of what an art document may hold. The game's own art is far inside each: its clips
// have a few hundred frames at most, its symbols nest a few deep, and its largest instance
// holds some thousand objects.
inline constexpr int kMaxFrames = 10000;
inline constexpr int kMaxNesting = 32;               // symbols inside symbols, counting both ends
inline constexpr std::size_t kMaxInstanceObjects = 100000;  // counting every placement below
inline constexpr std::size_t kMaxDocumentValues = 500000;   // JSON values in one document
inline constexpr std::size_t kMaxArtBytes = 16u << 20;

// A refused art document: which file, which symbol, what is wrong.
class ArtError : public std::runtime_error {
 public:
  ArtError(std::string file, std::string symbol, std::string what);
  std::string file, symbol, problem;
};

struct ArtProps {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible;
};

struct Placement {
  std::string symbol, name;
  int first = 1, last = 1;
  ArtProps props;
  std::optional<bool> mouseEnabled, mouseChildren;
  std::map<int, ArtProps> keys;  // per-frame property keys, applied on arrival
  std::map<std::string, double> dyn;  // initial dynamic properties
  bool spans(int f) const { return f >= first && f <= last; }
};

struct Symbol {
  std::string name;
  Kind kind = Kind::Clip;
  int frames = 1;
  std::map<std::string, int, std::less<>> labels;
  std::vector<Placement> children;
  std::map<int, std::string> frameSounds;
  std::vector<Fill> fills;
  std::string caption;
  std::set<int> stops;  // frames that stop the timeline when no script of code is registered
  // Text fields
  Rect textBox;
  double textSize = 24;
  std::uint32_t textColor = 0xFFFFFF;
  Align align = Align::Left;
  std::string text;

  std::optional<int> frameOf(std::string_view label) const;
  std::string labelAt(int frame) const;  // nearest labelled frame at or before
};

struct StageInfo {
  double width = 1280, height = 768;
  int fps = 25;
  std::uint32_t color = 0x000000;
};

class Library {
 public:
  std::string name;  // scope of its symbols and classes ("shell", "level3", a package)
  std::string file;
  std::optional<StageInfo> stageInfo;
  std::map<std::string, std::string> sounds, fonts;
  std::map<std::string, Symbol, std::less<>> symbols;

  const Symbol* find(std::string_view s) const;

  // Parses and checks a document; throws ArtError. `file` names it in errors and resolves paths.
  static std::shared_ptr<Library> parse(std::string_view text, std::string name, std::string file);
  static std::shared_ptr<Library> load(const std::string& path, std::string name);
  // One library from several documents, in order: later ones add symbols and may "extend"
  // clips of earlier ones with more placements.
  static std::shared_ptr<Library> loadAll(const std::vector<std::string>& paths, std::string name);

  // Adds one document (symbols, extensions); check() then verifies the whole.
  void add(std::string_view text, const std::string& file);
  void check() const;
};

// Checks that a symbol reaches every named child path its code uses, e.g. "storagedevice.pos7"
// on a given frame label; returns the missing ones (empty when all are there).
std::vector<std::string> lintNames(const Library& lib, std::string_view symbol,
                                   const std::vector<std::string>& labels,
                                   const std::vector<std::pair<std::string, std::string>>& namesOnLabels);

std::uint32_t parseColour(std::string_view s, std::uint32_t fallback);

}  // namespace stage
