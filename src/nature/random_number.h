// Shuffled ranges: every integer of a range, or every entry of a list, in random order.
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace nature {

class randomNumber {
 public:
  // A source of fractions in [0, 1).
  using Source = std::function<double()>;
  // An entry of a list given to randomize.
  using Entry = std::variant<double, bool, std::string>;

  // Every integer from lo to hi, both included, once each, in drawn order (entry 0 drawn
  // first); empty when lo is above hi. Each draw takes the pool entry nearest to
  // u * (pool size - 1), halves up, so the pool's two ends are half as likely as inner entries.
  static std::vector<int> generateRandom(int lo, int hi);

  // The list's entries in random order; a placeholder entry 0 (the empty text, 0 or false) is
  // left out. The given list is not changed.
  static std::vector<Entry> randomize(const std::vector<Entry>& list);

  // Replaces the random source (empty: back to the run's own source).
  static void setSource(Source s);
  static double next01();
};

}  // namespace nature
