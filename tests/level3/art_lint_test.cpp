// Level 3's art against what its tables and its registration reach.
#include "levels/level3/register.h"
#include "levels/level3/room.h"
#include "rooms/lint.h"

namespace {

using Level3Art = roomkit::LevelRoom<levels::level3, 3, levels::registerLevel3>;

TEST_F(Level3Art, ArtHoldsEveryNameTheTablesAndClassesReach) {
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
  EXPECT_EQ(roomkit::lintClasses(rt, "level3"), std::vector<std::string>{});
}

// Views that only clips and puzzles lead to are named in their code, not in a table: the room
// holds every one of its 52 views by label.
TEST_F(Level3Art, EveryViewHasItsLabel) {
  std::vector<std::string> labels{"bg1"};
  for (int n = 1; n <= 51; ++n) labels.push_back("zoom" + std::to_string(n));
  EXPECT_EQ(stage::lintNames(*rt.library("level3"), "level3", labels, {}), std::vector<std::string>{});
}

}  // namespace
