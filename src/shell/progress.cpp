/*
 * Turns level times into scores and clock text, and moves progress between its fields and the
 * store. Stored values replace fields, and a field whose key is absent stays as it is. Scores and
 * times pass through integerPart on the way in, while selectCnt stays a double.
 */
#include "progress.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "device/services.h"

namespace shell {

namespace {
std::string key(const char* family, int n) { return family + std::to_string(n); }

// Takes the stored value of `k` into `field` when the store holds one.
void take(const device::Store& store, const std::string& k, int& field) {
  if (auto v = store.get(k)) field = integerPart(*v);
}

// A field of 0 or less counts as no result and is not written. Otherwise the stored value is taken
// before writing back, so a field of 900 against a stored 700 ends as 700 in both.
void keepFirst(device::Store& store, const char* family, PerLevel<int>& fields) {
  for (int n = 1; n <= kLevels; ++n) {
    if (fields[n] <= 0) continue;
    take(store, key(family, n), fields[n]);
    store.set(key(family, n), fields[n]);
  }
}
}  // namespace

int scoreFor(int t) { return t >= 1 ? 5000000 / t : 0; }

std::string playedTime(int seconds) {
  const int t = std::max(seconds, 0);
  auto twoDigits = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  // 3665 seconds give h = 1, m = 61 % 60 = 1 and s = 5, read as "1:01:05".
  const int h = t / 3600, m = t / 60 % 60, s = t % 60;
  if (h == 0) return std::to_string(m) + ":" + twoDigits(s);
  return std::to_string(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

int integerPart(double v) {
  // NaN and values beyond int are settled before the cast, which would be undefined for them.
  if (std::isnan(v)) return 0;
  double t = std::trunc(v);
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

void refreshProgress(Progress& p, const device::Store& store) {
  for (int n = 1; n <= kLevels; ++n) {
    take(store, key("gameScore", n), p.gameScore[n]);
    take(store, key("timeCount", n), p.timeCount[n]);
  }
}

void readProgress(Progress& p, const device::Store& store) {
  if (auto v = store.get("selectCnt")) p.selectCnt = *v;
  for (int n = 1; n <= kLevels; ++n) take(store, key("gameScore", n), p.gameScore[n]);
  for (int n = 1; n <= kLevels; ++n) take(store, key("timeCount", n), p.timeCount[n]);
}

void storeProgress(Progress& p, device::Store& store, int lev) {
  if (p.selectCnt < kMaxOpen) {
    // Reading the stored count first keeps a replay from lowering it: with 15 stored, level 3
    // leaves 15 and level 15 makes it 16.
    if (auto v = store.get("selectCnt")) p.selectCnt = *v;
    if (p.selectCnt < lev + 1) p.selectCnt = lev + 1;
    store.set("selectCnt", p.selectCnt);
  }
  keepFirst(store, "gameScore", p.gameScore);
  keepFirst(store, "timeCount", p.timeCount);
  store.flush();
}

}  // namespace shell
