// Level 4's art against what its tables and its registration reach.
#include "levels/level4/register.h"
#include "levels/level4/room.h"
#include "rooms/lint.h"

namespace {

using Level4Art = roomkit::LevelRoom<levels::level4, 4, levels::registerLevel4>;

TEST_F(Level4Art, ArtHoldsEveryNameTheTablesAndClassesReach) {
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
  EXPECT_EQ(roomkit::lintClasses(rt, "level4"), std::vector<std::string>{});
}

}  // namespace
