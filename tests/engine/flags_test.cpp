/*
 * Checks that a flag set by family and number answers to its joined name, and that the functions
 * which split such names reject malformed ones.
 */
#include <gtest/gtest.h>

#include "engine/toolkit/flags.h"

using engine::Flags;
using engine::numberAfter;
using engine::splitFlagName;

TEST(Flags, BuiltNamesReachTheSameFlagAsFamilyAndNumber) {
  Flags f;
  f.set("th", 7);
  EXPECT_TRUE(f.get("th7"));
  EXPECT_TRUE(f.get(std::string("th") + std::to_string(7)));
  EXPECT_FALSE(f.get("th70"));
  EXPECT_FALSE(f.get("th", 70));
  f.set("onevar");  // a flag without a number
  EXPECT_TRUE(f.get("onevar"));
  EXPECT_FALSE(f.get("onevar1"));
  f.set("onevar1");
  f.set("onevar1", false);
  EXPECT_FALSE(f.get("onevar1"));
  EXPECT_TRUE(f.all(std::vector<std::string>{"th7", "onevar"}));
  EXPECT_FALSE(f.all(std::vector<std::string>{"th7", "use7"}));
}

TEST(Flags, NamesWithoutAFamilyWordDoNothing) {
  Flags f;
  for (const char* bad : {"", "12", "007"}) {
    // Without a family word set() must store nothing at all, not even a false entry, which the
    // empty table after the loop confirms.
    f.set(bad);
    EXPECT_FALSE(f.get(bad)) << bad;
  }
  EXPECT_TRUE(f.table().empty());
}

// Digits must fill the rest of the name after the prefix: "hitstobj3" gives 3 after "hitstobj" but
// nothing after "hit". A number too large for an int gives no value.
TEST(Flags, NumberAfterPrefix) {
  struct Case {
    const char* name;
    const char* prefix;
    std::optional<int> want;
  } cases[] = {
      {"hit12", "hit", 12},       {"hitstobj3", "hit", std::nullopt}, {"hitstobj3", "hitstobj", 3},
      {"hit", "hit", std::nullopt}, {"stobjx", "stobj", std::nullopt}, {"pos07", "pos", 7},
      {"thing12a", "thing", std::nullopt}, {"stobj99999999999", "stobj", std::nullopt},
      {"zd2", "hit", std::nullopt},
  };
  for (auto& c : cases) EXPECT_EQ(numberAfter(c.name, c.prefix), c.want) << c.name;
  EXPECT_EQ(splitFlagName("inVar3")->family, "inVar");
  // -1 marks a name without a number.
  EXPECT_EQ(splitFlagName("cs")->number, -1);
}
