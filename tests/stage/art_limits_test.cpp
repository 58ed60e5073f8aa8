// Hostile art documents: numbers out of range, documents large enough to show a loader that is
// not linear, symbols nested without end, and files that are not regular files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "stage/art.h"

using namespace stage;

namespace {

// Returns the problem text of the ArtError that parsing raises, or "accepted" when nothing is
// thrown, so that tests can compare plain strings. An exception of another type is not caught and
// fails the test.
std::string problemOf(const std::string& json) {
  try {
    Library::parse(json, "t", "room.json");
  } catch (const ArtError& e) {
    return e.problem;
  }
  return "accepted";
}

TEST(ArtLimits, NumbersOutOfRangeAreRefusedNamingTheField) {
  // Several numbers are picked to look valid after a careless conversion: 4294967297 is 2^32 + 1
  // and -4294967295 is 1 - 2^32, and both become 1 when cut to 32 bits. 18446744073709551615
  // becomes -1 as a signed 64-bit value. The range check must therefore see the number as it was
  // written, which is also how the problem text shows it.
  struct Case {
    const char* json;
    const char* problem;
  } cases[] = {
      {R"({"symbols": {"a": {"frames": 1e10}}})", "frames is 10000000000.0, outside 1..10000"},
      {R"({"symbols": {"a": {"frames": 4294967297}}})", "frames is 4294967297, outside 1..10000"},
      {R"({"symbols": {"a": {"frames": 18446744073709551615}}})", "frames is 18446744073709551615, outside"},
      {R"({"symbols": {"a": {"frames": -4294967295}}})", "frames is -4294967295, outside"},
      {R"({"symbols": {"a": {"frames": 10001}}})", "frames is 10001, outside 1..10000"},
      {R"({"symbols": {"a": {"frames": 0}}})", "frames is 0, outside 1..10000"},
      {R"({"symbols": {"a": {"frames": 2.5}}})", "frames is 2.5, not a whole number"},
      {R"({"symbols": {"a": {"frames": true}}})", "frames has a value of the wrong type"},
      {R"({"symbols": {"a": {"frames": 3, "labels": {"x": 1e10}}}})", "label \"x\" is 10000000000.0, outside 1..3"},
      {R"({"symbols": {"a": {"frames": 3, "stops": [1e300]}}})", "stop frame is 1e+300, outside 1..3"},
      {R"({"symbols": {"a": {"frames": 3, "children": [{"symbol": "a2", "name": "k", "span": [1, 1e10]}]}, "a2": {}}})",
       "child k: span is 10000000000.0, outside"},
      {R"({"symbols": {"a": {"frames": 3, "children": [{"symbol": "a2", "span": [-1e300, 2]}]}, "a2": {}}})",
       "child a2: span is -1e+300, outside"},
      {R"({"symbols": {"a": {"frames": 3, "children": [{"symbol": "a2", "span": [0, 2]}]}, "a2": {}}})",
       "child a2: span is 0, outside 1..10000"},
      {R"({"stage": {"fps": 1e10}, "symbols": {}})", "stage fps is 10000000000.0, outside 1..1000"},
      {R"({"symbols": {"a": {"frames": 3}}, "extend": {"a": {"stops": [4294967297]}}})",
       "stop frame is 4294967297, outside 1..3"},
  };
  // The expected text needs to be just a part of the problem, so some cases stop before the range.
  for (auto& c : cases) EXPECT_NE(problemOf(c.json).find(c.problem), std::string::npos) << problemOf(c.json);
  // Whole numbers written as floats still read, as they always did.
  auto lib = Library::parse(R"({"stage": {"fps": 25.0}, "symbols": {"a": {"frames": 3.0, "labels": {"x": 2.0}}}})",
                            "t", "t.json");
  EXPECT_EQ(lib->find("a")->frames, 3);
  EXPECT_EQ(lib->find("a")->frameOf("x"), 2);
  EXPECT_EQ(lib->stageInfo->fps, 25);
}

// Each of these took from ten seconds to minutes when duplicate keys were found by rescanning
// the parent after every value; a linear loader takes a fraction of a second.
TEST(ArtLimits, LargeDocumentsLoadInLinearTime) {
  // One array with 200000 empty objects: many siblings, each opening and closing an object of its
  // own.
  auto manyObjects = [] {
    std::string s = R"({"symbols": {}, "filler": [)";
    for (int i = 0; i < 200000; ++i) s += i ? ",{}" : "{}";
    return s + "]}";
  };
  // One object with n different keys, such as "s0": {"frames": 2},"s1": {"frames": 2}. This is the
  // shape where comparing each new key with all earlier ones costs n * n / 2 steps, five billion
  // for 100000.
  auto manySymbols = [](int n) {
    std::string s = R"({"symbols": {)";
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + ("\"s" + std::to_string(i) + "\": {\"frames\": 2}");
    return s + "}}";
  };
  for (const std::string& doc : {manyObjects(), manySymbols(60000), manySymbols(100000)}) {
    // The documents are built before the loop starts, so the clock covers the parse alone, once
    // for each document.
    auto start = std::chrono::steady_clock::now();
    EXPECT_NO_THROW(Library::parse(doc, "t", "t.json"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << doc.size() << " bytes";
  }
  // The duplicate check must still work inside a child placement, so the speed is not bought by
  // leaving it out.
  EXPECT_EQ(problemOf(R"({"symbols": {"a": {"children": [{"symbol": "a2", "symbol": "a2"}]}, "a2": {}}})"),
            "defines \"symbol\" twice in one object");
  // n values need n zeros and n - 1 commas, 2n - 1 characters: for n = 3 that is "0,0,0", with the
  // zeros at the even positions. The zeros alone use up the limit, so the objects and the array
  // around them push the document over it.
  std::string zeros(kMaxDocumentValues * 2 - 1, ',');  // 0,0,...,0: as many values as the limit
  for (std::size_t i = 0; i < zeros.size(); i += 2) zeros[i] = '0';
  EXPECT_EQ(problemOf(R"({"symbols": {}, "filler": [)" + zeros + "]}"),
            "holds more than " + std::to_string(kMaxDocumentValues) + " values");
}

// A chain of symbols, each holding the next: s0 holds s1 ... holds s<n-1>.
std::string chain(int n) {
  // chain(2) gives {"symbols": {"s0": {"children": [{"symbol": "s1"}]},"s1": {}}}. The last symbol
  // gets no children, which ends the chain without naming an undefined symbol.
  std::string s = R"({"symbols": {)";
  for (int i = 0; i < n; ++i) {
    s += (i ? "," : "") + ("\"s" + std::to_string(i) + "\": {");
    if (i + 1 < n) s += R"("children": [{"symbol": "s)" + std::to_string(i + 1) + "\"}]";
    s += "}";
  }
  return s + "}}";
}

TEST(ArtLimits, SymbolsNestedTooDeepAreRefusedAndTheDeepestAllowedIsMade) {
  const std::string tooDeep = "nests symbols more than " + std::to_string(kMaxNesting) + " deep";
  // A check that first recursed to the end of the chain could run out of call stack at this
  // length, so the depth has to be bounded on the way down. The next case is the tightest one, a
  // single level too many.
  EXPECT_EQ(problemOf(chain(40000)), tooDeep);
  EXPECT_EQ(problemOf(chain(kMaxNesting + 1)), tooDeep);
  // Too deep only through a chain measured before: t holds t2, which holds s0 ... s30.
  std::string viaMeasured = chain(kMaxNesting - 1);
  // The position two characters before the end lies just inside the braces that close "symbols"
  // and the document, so t and t2 become two more symbols. They add two levels to a chain of
  // kMaxNesting - 1, which makes one too many. A loader that remembers the depth of s0 must add it
  // to the levels above.
  viaMeasured.insert(viaMeasured.size() - 2,
                     R"(, "t": {"children": [{"symbol": "t2"}]}, "t2": {"children": [{"symbol": "s0"}]})");
  EXPECT_EQ(problemOf(viaMeasured), tooDeep);

  // The same limit must hold when objects are really made, so the longest allowed chain is built
  // and its levels are counted.
  stagetest::World w(chain(kMaxNesting));
  int depth = 0;
  // Follows the first child from s0 down to the object that has none. The casts are unchecked and
  // rely on each link of the chain being a Container. s0 itself counts as one level.
  for (auto* o = static_cast<Container*>(w.make("s0").get()); o;
       o = o->numChildren() ? static_cast<Container*>(o->children()[0].get()) : nullptr)
    ++depth;
  EXPECT_EQ(depth, kMaxNesting);
}

TEST(ArtLimits, SymbolsThatFanOutBeyondTheObjectLimitAreRefused) {
  // Each level holds ten of the next: over a million objects below l0, from a 1 KB document.
  std::string s = R"({"symbols": {)";
  // Makes l0 to l5, each with ten children of the next level. Each entry ends in a comma, which
  // the closing l6 entry, an empty symbol, needs before it.
  for (int i = 0; i < 6; ++i) {
    s += "\"l" + std::to_string(i) + "\": {\"children\": [";
    for (int k = 0; k < 10; ++k) s += (k ? "," : "") + ("{\"symbol\": \"l" + std::to_string(i + 1) + "\"}");
    s += "]},";
  }
  s += R"("l6": {}}})";
  try {
    Library::parse(s, "t", "t.json");
    ADD_FAILURE() << "accepted";
  } catch (const ArtError& e) {
    // The sizes grow from the bottom: l6 is 1 object, l5 is 1 + 10 = 11, l4 is 111, and so on. l1
    // is the deepest symbol over the limit, and it is the one named, not l0 above it.
    EXPECT_EQ(e.symbol, "l1");  // 111,111 objects; l2 holds 11,111
    EXPECT_EQ(e.problem, "holds more than " + std::to_string(kMaxInstanceObjects) + " objects");
  }
}

TEST(ArtLimits, OnlyRegularFilesOfBoundedSizeAreRead) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // files.
  fs::path dir = fs::temp_directory_path() / ("escape-art-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string fifo = (dir / "fifo.json").string();
  // Opening a fifo for reading normally blocks until a writer comes, and none does here, so a
  // loader that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The link has a harmless name but leads to a device that yields bytes without end. The type
  // that counts is that of the target, not of the link.
  fs::create_symlink("/dev/zero", dir / "zero.json");
  std::string big = (dir / "big.json").string();
  // The temporary stream creates the file and closes it at the end of the statement, before the
  // resize. Growing it to one byte over the limit fills it with zero bytes, without the test
  // having to write them.
  std::ofstream(big).put(' ');
  fs::resize_file(big, kMaxArtBytes + 1);
  struct Case {
    std::string path, problem;
  } cases[] = {
      {dir.string(), "is not a regular file"},
      {fifo, "is not a regular file"},
      {(dir / "zero.json").string(), "is not a regular file"},
      {big, "is larger than " + std::to_string(kMaxArtBytes) + " bytes"},
      {(dir / "none.json").string(), "is not there"},
  };
  for (auto& c : cases) {
    try {
      Library::load(c.path, "t");
      ADD_FAILURE() << c.path;
    } catch (const ArtError& e) {
      // The error must carry the path just as it was passed to load.
      EXPECT_EQ(e.file, c.path);
      EXPECT_EQ(e.problem, c.problem);
    }
  }
  // This removes the link itself and does not follow it to its target.
  fs::remove_all(dir);
}

}  // namespace
