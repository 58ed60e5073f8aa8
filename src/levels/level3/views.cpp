// Level 3's views as rows: what each entry wires and restores from the room's flags, after the
// protocol every view follows (stop, back button, back stack; the room view's start, arrows and
// hotspots). Restores run in order, so the furthest state a clip's flags reach is what shows.
#include "levels/level3/room.h"

namespace levels {

using engine::Cue;

std::vector<engine::ViewRow> level3Views() {
  return {
      {.label = "bg1",
       .hideTaken = {2, 12, 13, 14, 15, 16, 17, 33},  // pictures only on this view
       .spots = {"hitstobj24", "hitstobj29"},
       // Later rows win: the window's use turns the hotspots off until "zoom45" has been seen,
       // the cut-scene of place3 keeps them off until it is over, the exit switch for good.
       .hotspots = {{"use24", false}, {"pan4", true}, {"open11", false}, {"ta2", true}, {"cs", false}},
       .restores = {{"use29", "window", 3},
                    {"open1", "bookselfbg", 2}, {"open5", "fishbowlbg", 2}, {"use2", "fishbowlbg", 8},
                    // the drawers' copies, by their use spots 4 to 9
                    {"use4", "thing6bg", 4}, {"use5", "thing11bg", 4}, {"use6", "thing7bg", 4},
                    {"use7", "thing8bg", 4}, {"use8", "thing9bg", 4}, {"use9", "thing10bg", 4},
                    {"use3", "keyboxbg", 4}, {"open4", "puzpaperbg", 2},
                    {"use11", "place1", 3}, {"open9", "place1", 6},
                    {"open10", "redboxbg", 2}, {"use13", "place3", 2},
                    {"open11", "place3", 4, Cue},  // the cut-scene, which ends by showing "zoom23"
                    {"ta2", "place3", 8},
                    {"cs", "window.door", 5},  // the door opens again at every entry
                    {"open15", "place3", 11}, {"open25", "diffrencebg", 2},
                    {"use15", "box", 2}, {"open26", "box", 4},
                    {"pv1", "barrel1", 2}, {"pv2", "barrel2", 2},
                    {"use18", "jar", 3}, {"use19", "jar", 4}, {"pv4", "jar", 12},
                    {"ta6", "mirror", 3}, {"ta1", "mirror", 4}, {"ta5", "mirror", 5},
                    {"open35", "greenbox", 3}, {"open40", "greenbox.bone", 2}},
       .retired = {{"hitstobj24", {"open35"}}}},  // spent once item 36 has been released
      {.label = "zoom2", .pickups = {"thing2"}},
      // The fish bowl's frame 2 sets open5 again at once.
      {.label = "zoom3",
       .restores = {{"open5", "fishbowl", 2, Cue}, {"open2", "fishbowl", 9}, {"use2", "fishbowl", 8}}},
      {.label = "zoom4", .restores = {{"open6", "bowl", 2}}},
      {.label = "zoom5", .restores = {{"open4", "puzpaper", 2}}},
      {.label = "zoom6", .spots = {"keybox.hitstobj3"}, .restores = {{"use3", "keybox", 4}}},
      {.label = "zoom7", .spots = {"thing6.hitstobj4"}, .restores = {{"use4", "thing6", 4}}},
      {.label = "zoom8", .spots = {"thing11.hitstobj5"}, .restores = {{"use5", "thing11", 4}}},
      {.label = "zoom9",
       .spots = {"thing7.hitstobj6", "mirror.hitstobj21"},
       .restores = {{"use6", "thing7", 4},
                    {"ta6", "mirror", 3}, {"ta1", "mirror", 4}, {"ta5", "mirror", 5}}},
      {.label = "zoom10",
       .spots = {"thing8.hitstobj7"},
       .restores = {{"open1", "bookself", 2}, {"use7", "thing8", 4}}},
      {.label = "zoom11", .spots = {"thing9.hitstobj8"}, .restores = {{"use8", "thing9", 4}}},
      {.label = "zoom12", .spots = {"thing10.hitstobj9"}, .restores = {{"use9", "thing10", 4}}},
      {.label = "zoom13", .pickups = {"thing12"}},
      {.label = "zoom14", .pickups = {"thing13"}, .restores = {{"pv4", "jar1", 12}}},
      {.label = "zoom15",
       .pickups = {"thing14"},
       .restores = {{"open10", "redboxbg", 2}, {"use15", "box", 2}, {"open26", "box", 4}}},
      {.label = "zoom16", .pickups = {"thing15"}},
      {.label = "zoom17", .pickups = {"thing16"}},
      {.label = "zoom18", .pickups = {"thing17"}},
      {.label = "zoom19",
       .spots = {"place1.hitstobj11"},
       .restores = {{"use11", "place1", 4}, {"open9", "place1", 6}}},
      {.label = "zoom20", .restores = {{"open10", "redbox", 2}}},
      {.label = "zoom22",
       .spots = {"place2.hitstobj13"},
       .restores = {{"use13", "place2", 2}, {"use15", "box", 2}, {"open26", "box", 4}}},
      {.label = "zoom23",
       .restores = {{"open12", "place4", 2, Cue}, {"ta2", "place4", 3}, {"open15", "place4", 6}}},
      {.label = "zoom25", .spots = {"hitstobj14"}, .restores = {{"open25", "diiffrence", 2}}},
      // No way back until the difference picture is complete.
      {.label = "zoom26", .enter = {engine::hide("back_btn")}},
      // zd2 leads to the inner box's lock until the inner box has been shown open (ta3) or its
      // lock solved (open26): hidden either way, so it takes no taps.
      {.label = "zoom28",
       .spots = {"box.hitstobj15"},
       .taps = {{"zd2", "zoom29"}},
       .restores = {{"use15", "box", 2}, {"open26", "box", 4}},
       .retired = {{"zd2", {"ta3", "open26"}}}},
      {.label = "zoom32", .spots = {"barrelb.hitstobj16"}, .restores = {{"pan1", "barrelb", 2}}},
      {.label = "zoom33", .restores = {{"use16", "cap", 2}}},
      {.label = "zoom35", .spots = {"barrels.hitstobj17"}, .restores = {{"pan2", "barrels", 2}}},
      {.label = "zoom36", .restores = {{"use17", "cap2", 2}}},
      {.label = "zoom38",
       .spots = {"jar.hitstobj18"},
       .restores = {{"use18", "jar", 3}, {"use19", "jar", 4}, {"pv4", "jar", 12}}},
      {.label = "zoom39", .restores = {{"pv3", "fire", 2, Cue}}},
      {.label = "zoom41", .pickups = {"thing33"}},
      {.label = "zoom45", .enter = {engine::set("pan4"), engine::set("vt")}},
      {.label = "zoom46", .restores = {{"open35", "greenbox", 3}, {"open40", "greenbox.bone", 2}}},
      {.label = "zoom50", .spots = {"place5.hitstobj30"}, .restores = {{"use30", "place5", 2}}},
  };
}

}  // namespace levels
