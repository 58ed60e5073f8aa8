/*
 * Draws random fractions from a replaceable source and uses them to shuffle ranges and lists. A
 * list is shuffled by shuffling its indices, so both kinds share one drawing loop.
 */
#include "random_number.h"

#include <cmath>
#include <random>

#include "device/services.h"

namespace nature {

namespace {
// Built on first use, so it is ready even for a call made during static initialisation.
randomNumber::Source& overrideSource() {
  static randomNumber::Source s;
  return s;
}

// A fraction kept inside [0, 1) whatever the source gives.
double clamp01(double u) {
  if (!(u >= 0)) return 0;  // also NaN
  if (u >= 1) return std::nextafter(1.0, 0.0);
  return u;
}

bool isPlaceholder(const randomNumber::Entry& e) {
  if (auto* s = std::get_if<std::string>(&e)) return s->empty();
  if (auto* d = std::get_if<double>(&e)) return *d == 0;
  return !std::get<bool>(e);
}
}  // namespace

void randomNumber::setSource(Source s) { overrideSource() = std::move(s); }

double randomNumber::next01() {
  // An override wins over the device's source, and the local generator, seeded once, serves when
  // neither exists.
  if (auto& s = overrideSource()) return clamp01(s());
  if (auto& r = device::services().random) return clamp01(r->next01());
  static std::mt19937_64 gen{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}

std::vector<int> randomNumber::generateRandom(int lo, int hi) {
  std::vector<int> pool, out;
  if (lo > hi) return out;
  for (long v = lo; v <= hi; ++v) pool.push_back(static_cast<int>(v));
  out.reserve(pool.size());
  while (!pool.empty()) {
    double u = next01();
    // With four entries left and u = 0.5, 0.5 * 3 + 0.5 = 2, so index 2 is drawn.
    auto i = static_cast<std::size_t>(std::floor(u * static_cast<double>(pool.size() - 1) + 0.5));
    if (i >= pool.size()) i = pool.size() - 1;
    out.push_back(pool[i]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

std::vector<randomNumber::Entry> randomNumber::randomize(const std::vector<Entry>& list) {
  std::vector<Entry> out;
  if (list.empty()) return out;
  // A list holding just a placeholder gives the range 1 to 0, hence an empty result.
  int start = isPlaceholder(list[0]) ? 1 : 0;
  for (int k : generateRandom(start, static_cast<int>(list.size()) - 1))
    out.push_back(list[static_cast<std::size_t>(k)]);
  return out;
}

}  // namespace nature
