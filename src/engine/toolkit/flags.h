// Flag families: Boolean fields named by a family word and a number ("th" and 7 for th7),
// all false until set. A name without a family word ("12", "") names no flag.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A flag's key: family word and number (-1 for flags without a number, like "onevar").
struct FlagKey {
  std::string family;
  int number = -1;
  auto operator<=>(const FlagKey&) const = default;
  std::string name() const;
};

// Splits a built name into family word and trailing number; nullopt when it has no word.
std::optional<FlagKey> splitFlagName(std::string_view name);

// The number that follows `prefix` in `name` ("hit" in "hit12" gives 12); nullopt when the
// name does not start with the prefix or no digits follow it.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix);

class Flags {
 public:
  bool get(std::string_view family, int n) const;
  void set(std::string_view family, int n, bool v = true);
  // By built name; an unusable name reads false and sets nothing.
  bool get(std::string_view name) const;
  void set(std::string_view name, bool v = true);
  // True when every named flag is set (an empty list holds).
  template <class Names>
  bool all(const Names& names) const {
    for (auto& n : names)
      if (!get(std::string_view(n))) return false;
    return true;
  }
  const std::map<FlagKey, bool>& table() const { return table_; }

 private:
  std::map<FlagKey, bool> table_;
};

}  // namespace engine
