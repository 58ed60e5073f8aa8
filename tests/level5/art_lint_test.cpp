// Level 5's art against what its tables and its registration reach.
#include "levels/level5/register.h"
#include "levels/level5/room.h"
#include "rooms/lint.h"

namespace {

using Level5Art = roomkit::LevelRoom<levels::level5, 5, levels::registerLevel5>;

TEST_F(Level5Art, ArtHoldsEveryNameTheTablesAndClassesReach) {
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
  EXPECT_EQ(roomkit::lintClasses(rt, "level5"), std::vector<std::string>{});
}

}  // namespace
