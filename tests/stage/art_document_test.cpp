// The one-pass reader of art documents: the tree it builds is the parser's own, and what a tree
// would hide (a key given twice, too many values) is refused wherever it lies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "stage/art.h"
#include "stage/art_document.h"

using json = nlohmann::json;

namespace {

std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ArtDocument, BuildsTheTreeAParseBuilds) {
  std::vector<std::string> docs = {
      "{}", "[]", "0", "\"top\"", "null",
      R"({"a": [[1, 2], [], [[3]], {"b": [{"c": {}}, {"c": [true, false, null]}]}], "d": -0.5})",
      R"([{"k": 1}, [{"k": 2}, {"k": [{"k": 3}]}], {"k": {"k": {"k": 4}}}])",
      R"({"n": [18446744073709551615, -9223372036854775808, 1e300, 1.5e-3, 0, -0]})",
      R"({"s": "tab\t quote\" \u00e9 \ud83d\ude00", "": "empty key"})",
  };
  namespace fs = std::filesystem;
  for (auto& e : fs::recursive_directory_iterator(ESCAPE_ART_DIR))
    if (e.path().extension() == ".json") docs.push_back(fileText(e.path()));
  ASSERT_GT(docs.size(), 15u);
  for (auto& d : docs) {
    json doc;
    std::string fault;
    ASSERT_TRUE(stage::readDocument(d, doc, fault)) << fault << "\n" << d.substr(0, 200);
    EXPECT_EQ(doc, json::parse(d)) << d.substr(0, 200);
  }
}

TEST(ArtDocument, RefusesWhatATreeWouldHideAtAnyDepth) {
  // As many values as allowed: the array and n - 1 zeros in it.
  auto values = [](std::size_t n) {
    std::string s = "[";
    for (std::size_t i = 1; i < n; ++i) s += i > 1 ? ",0" : "0";
    return s + "]";
  };
  const std::string tooMany = "holds more than " + std::to_string(stage::kMaxDocumentValues) + " values";
  struct Case {
    std::string text, fault;  // fault empty: accepted
  } cases[] = {
      {R"({"a": 1, "a": 2})", "defines \"a\" twice in one object"},
      {R"({"x": [{"y": [{}, {"z": 1, "w": {}, "z": 2}]}]})", "defines \"z\" twice in one object"},
      {R"({"k": {"k": 1}, "o": [{"k": 1}, {"k": 2}]})", ""},  // the same key in different objects
      {R"({"a": {"b": 1}, "c": {"b": 2, "a": 3}})", ""},
      {values(stage::kMaxDocumentValues), ""},
      {values(stage::kMaxDocumentValues + 1), tooMany},
      {R"({"a": [1, 2)", "is not valid JSON: "},
      {R"({"a": 1} {"b": 2})", "is not valid JSON: "},
      {R"({"a": 1e400})", "is not valid JSON: "},
      {R"({"a": 1, "a": [)", "defines \"a\" twice in one object"},  // found before the end
  };
  for (auto& c : cases) {
    json doc;
    std::string fault;
    bool read = stage::readDocument(c.text, doc, fault);
    if (c.fault.empty()) {
      EXPECT_TRUE(read) << fault << " in " << c.text.substr(0, 60);
    } else {
      EXPECT_FALSE(read) << c.text.substr(0, 60);
      EXPECT_EQ(fault.substr(0, c.fault.size()), c.fault) << fault;
    }
  }
}

}  // namespace
