/*
 * Checks how a library is put together from documents and which faults stop it. Broken documents
 * go through Library::parse, and the ArtError must name the file, the symbol where one is
 * expected, and the fault. Documents can also be added one by one to a library made by hand, where
 * order matters: a symbol has to be defined before a later document extends it. The last test asks
 * lintNames which labels and child paths are absent on the views that need them.
 */
#include <gtest/gtest.h>

#include "stage/art.h"

using namespace stage;

namespace {

TEST(Art, RefusesBrokenDocumentsNamingFileSymbolAndFault) {
  // An empty symbol means that the test does not look at the symbol the error names, as for text
  // that is not JSON or a cycle that runs through two symbols.
  struct Case {
    const char* json;
    const char* symbol;
    const char* problem;
  } cases[] = {
      {"{ not json", "", "not valid JSON"},
      {R"({"symbols": {"a": {"children": [{"symbol": "ghost"}]}}})", "a", "unknown symbol \"ghost\""},
      {R"({"symbols": {"a": {"frames": 3, "children": [{"symbol": "b", "name": "k", "span": [2, 4]}]}, "b": {}}})",
       "a", "span [2, 4] is outside the frames 1..3"},
      {R"({"symbols": {"a": {"frames": 3, "labels": {"x": 2, "y": 2}}}})", "a", "labelled twice"},
      {R"({"symbols": {"a": {"frames": 3, "labels": {"x": 2}}, "a": {}}})", "", "defines \"a\" twice"},
      {R"({"symbols": {"a": {"frames": 2, "labels": {"x": 5}}}})", "a", "outside 1..2"},
      {R"({"symbols": {"a": {"frames": "many"}}})", "a", "wrong type"},
      {R"({"symbols": {"a": {"children": [{"symbol": "b"}]}, "b": {"children": [{"symbol": "a"}]}}})", "", "contains itself"},
      {R"({"symbols": {"a": {"kind": "sprite"}}})", "a", "unknown kind"},
      {R"({"symbols": {"a": {"frames": 2, "frameSounds": {"two": "x"}}}})", "a", "not a frame number"},
      {R"({"symbols": {"a": {"frames": 2, "children": [{"symbol": "a2", "keys": {"1x": {}}}]}, "a2": {}}})",
       "a", "not a frame number"},
  };
  for (auto& c : cases) {
    try {
      Library::parse(c.json, "t", "room.json");
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const ArtError& e) {
      EXPECT_EQ(e.file, "room.json");
      if (*c.symbol) {
        EXPECT_EQ(e.symbol, c.symbol) << c.json;
      }
      EXPECT_NE(e.problem.find(c.problem), std::string::npos) << e.what();
    }
  }
}

TEST(Art, LaterDocumentsAddSymbolsAndExtendClips) {
  // Does by hand what parse does for a single document: name the library, add the documents in
  // order, then check the whole.
  Library lib;
  lib.name = "room";
  lib.add(R"({"symbols": {"room": {"frames": 2, "children": [{"symbol": "box", "name": "a"}]},
                          "box": {"rect": [0, 0, 1, 1]}}})", "room.json");
  // The span [2, 2] fits because room has two frames. The lamp is defined in the same document
  // that places it in the extended clip.
  lib.add(R"({"symbols": {"lamp": {"rect": [0, 0, 2, 2]}},
              "extend": {"room": {"children": [{"symbol": "lamp", "name": "l", "span": [2, 2]}]}}})",
          "views.json");
  lib.check();
  // Stops the test here if the child is missing, since the next line would read past the end of
  // the vector.
  ASSERT_EQ(lib.find("room")->children.size(), 2u);
  EXPECT_EQ(lib.find("room")->children[1].name, "l");
  // Without "under" an extension appends its children, as "l" showed above. With it they go in
  // just before the named child: "a" was at index 0, so "low" takes index 0 and "a" moves up to 1.
  lib.add(R"({"extend": {"room": {"under": "a", "children": [{"symbol": "lamp", "name": "low"}]}}})",
          "under.json");
  EXPECT_EQ(lib.find("room")->children[0].name, "low");  // drawn below "a"
  // These run against the library built above, so "room" and "box" exist already. The error has to
  // come from add itself, with the name of the document being added.
  struct Case {
    const char* json;
    const char* problem;
  } bad[] = {
      {R"({"extend": {"nowhere": {"children": []}}})", "defined nowhere before"},
      {R"({"symbols": {"box": {}}})", "earlier document"},
      {R"({"extend": {"room": {"under": "ghost", "children": []}}})", "does not hold"},
      {R"({"extend": {"room": {"children": [{"symbol": "box", "span": [1, 3]}]}}})", "outside the frames"},
  };
  for (auto& c : bad) {
    try {
      lib.add(c.json, "more.json");
      ADD_FAILURE() << c.json;
    } catch (const ArtError& e) {
      // The fault is charged to the new document and not to room.json, where the symbol was first
      // defined.
      EXPECT_EQ(e.file, "more.json");
      EXPECT_NE(e.problem.find(c.problem), std::string::npos) << e.what();
    }
  }
}

TEST(Art, LintFindsNamesMissingOnTheirViews) {
  auto lib = Library::parse(R"({"symbols": {
    "room": {"frames": 2, "labels": {"bg1": 1, "zoom1": 2}, "children": [
      {"symbol": "strip", "name": "storagedevice"},
      {"symbol": "box", "name": "hit1", "span": [1, 1]}]},
    "strip": {"children": [{"symbol": "box", "name": "pos1"}]},
    "box": {"kind": "shape", "rect": [0, 0, 1, 1]}}})", "t", "t.json");
  // Labels come first, then pairs of a label and a dotted path through child names. bg1 is frame 1
  // and zoom1 is frame 2; hit1 spans frame 1 alone, so it is found on bg1 and missing on zoom1. A
  // pair with an empty label is reported by its path, without a view in front.
  auto missing = lintNames(*lib, "room", {"bg1", "zoom1", "zoom2"},
                           {{"bg1", "hit1"}, {"zoom1", "hit1"}, {"", "storagedevice.pos1"},
                            {"", "storagedevice.pos2"}});
  EXPECT_EQ(missing, (std::vector<std::string>{"label zoom2", "zoom1:hit1", "storagedevice.pos2"}));
}

}  // namespace
