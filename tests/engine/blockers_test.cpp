#include "fixture.h"

#include "rooms/checks.h"

namespace enginetest {

TEST_F(Tiny, BlockersAndCoversTakeTheTapsOfWhatLiesUnder) {
  // hit1 lies clear of the open panel's place: only the panel's blocker can take its taps.
  roomkit::expectBlockersAndCoversTakeTheTapsOfWhatLiesUnder(*this, "hit1", "zoom1", 3);
}

}  // namespace enginetest
