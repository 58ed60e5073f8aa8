// The shuffled range: its edge cases with fixed sources, and the shape of its draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <random>

#include "device/doubles.h"
#include "nature/random_number.h"

namespace {

using nature::randomNumber;

// Checks the shuffle in nature::randomNumber by choosing the random draws it consumes. Tests
// install a source through setSource, either a constant from always or a seeded generator, then
// compare the returned list exactly, after sorting, or by frequency. The source is static state
// shared by the tests, so TearDown clears it after each one. That also drops the lambdas that hold
// a reference to a generator local to a test body.
class Shuffle : public ::testing::Test {
 protected:
  void TearDown() override { randomNumber::setSource({}); }
  void always(double u) {
    // Captures u by value because the source is called after always has returned.
    randomNumber::setSource([u] { return u; });
  }
};

TEST_F(Shuffle, FixedSourcesGiveTheEndsOfTheRange) {
  const double justBelowOne = std::nextafter(1.0, 0.0);
  struct Case { double u; int lo, hi; std::vector<int> out; };
  const Case cases[] = {
      {0, 1, 4, {1, 2, 3, 4}},
      {justBelowOne, 1, 4, {4, 3, 2, 1}},
      {0.999, 18, 21, {21, 20, 19, 18}},
      {0.5, 1, 4, {3, 2, 4, 1}},  // 1.5 -> 2 (halves up), then 1 -> 1, 0.5 -> 1, then 0
      {0.3, 5, 5, {5}},
      {0.3, 6, 5, {}},
      {0, -2, 1, {-2, -1, 0, 1}},
  };
  for (auto& c : cases) {
    always(c.u);
    EXPECT_EQ(randomNumber::generateRandom(c.lo, c.hi), c.out) << "u " << c.u << " " << c.lo << ".." << c.hi;
  }
}

TEST_F(Shuffle, DrawsFromTheRunsRandomServiceUnlessASourceIsSet) {
  // With 0.99 and three entries, 0.99 * 2 = 1.98 rounds to index 2 and takes 3; then 0.99 * 1
  // rounds to 1 and takes 2, leaving 1.
  device::services().random = std::make_shared<device::ScriptedRandom>(std::vector<double>{0.99, 0.99, 0.99});
  EXPECT_EQ(randomNumber::generateRandom(1, 3), (std::vector<int>{3, 2, 1}));
  always(0);
  EXPECT_EQ(randomNumber::generateRandom(1, 3), (std::vector<int>{1, 2, 3}));
  // The services outlive this test, so the scripted generator is removed here; TearDown clears
  // only the source.
  device::services().random.reset();
}

TEST_F(Shuffle, SourcesOutsideTheUnitRangeStayInsideThePool) {
  for (double u : {1.0, 7.0, -0.5, std::nan("")}) {
    always(u);
    auto out = randomNumber::generateRandom(1, 5);
    // Sorting drops the order, so this checks only that no entry is lost, repeated or read from
    // beyond the pool.
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4, 5})) << u;
  }
}

TEST_F(Shuffle, EveryIntegerOnceWhateverTheDraws) {
  std::mt19937 gen(7);
  randomNumber::setSource([&] { return std::uniform_real_distribution<double>(0, 1)(gen); });
  struct Range { int lo, hi; };
  for (auto r : {Range{1, 16}, Range{18, 37}, Range{21, 25}, Range{1, 9}}) {
    auto out = randomNumber::generateRandom(r.lo, r.hi);
    std::vector<int> want(static_cast<std::size_t>(r.hi - r.lo + 1));
    std::iota(want.begin(), want.end(), r.lo);
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, want);
  }
}

// The first draw from a pool of L: the ends each 0.5 / (L - 1), inner entries 1 / (L - 1).
TEST_F(Shuffle, FirstDrawFavoursInnerEntries) {
  std::mt19937 gen(11);
  randomNumber::setSource([&] { return std::uniform_real_distribution<double>(0, 1)(gen); });
  for (int L : {2, 3, 5, 9}) {
    const int trials = 60000;
    std::vector<int> hits(static_cast<std::size_t>(L), 0);
    // The range starts at 0, so the first value drawn equals its index in the full pool and can
    // index hits directly.
    for (int t = 0; t < trials; ++t) ++hits[static_cast<std::size_t>(randomNumber::generateRandom(0, L - 1)[0])];
    for (int i = 0; i < L; ++i) {
      // For L = 5 the index is u * 4 rounded: index 0 needs u below 0.125, index 1 takes 0.125 to
      // 0.375, a share of 0.25.
      double p = L == 2 ? 0.5 : (i == 0 || i == L - 1) ? 0.5 / (L - 1) : 1.0 / (L - 1);
      EXPECT_NEAR(hits[static_cast<std::size_t>(i)] / double(trials), p, 0.01) << "L " << L << " entry " << i;
    }
  }
}

TEST_F(Shuffle, RandomizeLeavesOutAPlaceholderFirstEntry) {
  using E = randomNumber::Entry;
  // A draw of 0 takes the first remaining entry each time, so the order is kept and only the
  // omission shows.
  always(0);
  struct Case { std::vector<E> in, out; };
  const Case cases[] = {
      {{E(std::string()), E(std::string("a")), E(std::string("b")), E(std::string("c"))},
       {E(std::string("a")), E(std::string("b")), E(std::string("c"))}},
      {{E(0.0), E(5.0), E(6.0)}, {E(5.0), E(6.0)}},
      {{E(false), E(true)}, {E(true)}},
      {{E(std::string("x")), E(std::string())}, {E(std::string("x")), E(std::string())}},
      {{E(2.0)}, {E(2.0)}},
      {{}, {}},
  };
  for (auto& c : cases) {
    auto given = c.in;
    EXPECT_EQ(randomNumber::randomize(c.in), c.out);
    EXPECT_EQ(c.in, given);  // the given list is not changed
  }
}

}  // namespace
