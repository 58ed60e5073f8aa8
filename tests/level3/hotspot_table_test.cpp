// Level 3's hotspot table and its view button, through the art.
#include "levels/level3/register.h"
#include "levels/level3/room.h"
#include "rooms/checks.h"

namespace {

using Level3Hotspots = roomkit::LevelRoom<levels::level3, 3, levels::registerLevel3>;

// The list is indexed by hotspot number: hit1 leads to zoom10 and hit4 to zoom5. Index 0 belongs
// to no hotspot, and dropping a name would shift all later pairs.
TEST_F(Level3Hotspots, HotspotsOpenTheirViewsAndBackReturnsToTheRoomView) {
  roomkit::expectHotspotsLeadToTheirViews(
      *this, {"",       "zoom10", "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom9",  "zoom7",
              "zoom8",  "zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom16", "zoom17",
              "zoom18", "zoom19", "zoom20", "zoom22", "zoom25", "zoom28", "zoom35", "zoom32",
              "zoom38", "zoom41", "zoom46", "zoom23"});
}

TEST_F(Level3Hotspots, ViewButtonOfZoom28LeadsToZoom29AndBackToTheRoomView) {
  // hit21 is entry 21 of the table above, zoom28.
  roomkit::expectViewButtonLeadsOn(*this, "hit21", "zd2", "zoom29");
}

}  // namespace
