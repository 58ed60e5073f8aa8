// Level 6's art against what its tables and its registration reach.
#include "fixture.h"
#include "rooms/lint.h"

namespace level6test {

TEST_F(Level6, ArtHoldsEveryNameTheTablesAndClassesReach) {
  EXPECT_EQ(roomkit::lintRoom(*this), std::vector<std::string>{});
  EXPECT_EQ(roomkit::lintClasses(rt, "level6"), std::vector<std::string>{});
}

}  // namespace level6test
