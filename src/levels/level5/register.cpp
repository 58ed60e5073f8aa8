#include "levels/level5/register.h"

#include "engine/toolkit/classes.h"
#include "engine/toolkit/display_copy.h"
#include "levels/level5/clips/containers.h"
#include "levels/level5/clips/door_one.h"
#include "levels/level5/clips/exit.h"
#include "levels/level5/clips/panels.h"
#include "levels/level5/puzzles/puzzles.h"
#include "levels/level5/room.h"

namespace levels {

void registerLevel5(stage::Classes& classes) {
  using namespace l5;
  using engine::DisplayCopy;
  using engine::make;
  using Hides = std::vector<engine::HidesOn>;
  engine::registerRows(classes, "level5", {
      {"level5", make<level5>()},
      // door1, its handle and its wheels
      {"boxgr_2065", make<Handle>()},
      {"trap3copy2_2067", make<DoorOne>()},
      {"trap3_1770", make<DisplayCopy>(Hides{{2, {6}}, {4, {10, 11}}})},  // door1 on "bg1"
      {"hgjhh_1771", make<DisplayCopy>()},                  // the handle on the closed door1
      {"cvbvcbv_1777", make<TurnedCopy>(9, "open1")},       // the handle on the open door1
      {"wheel_1799", make<Wheel>()},
      {"hgkfkjk_1802", make<TurnedCopy>(6, "open4")},       // door1's turned wheel on "bg1"
      {"gvjhhj_1743", make<TurnedCopy>(6, "open4", "zoom3")},  // a turned wheel placed nowhere
      // the box with the dial lock, the torn paper
      {"keydrcopy_2072", make<Box>(Box::CloseUp)},
      {"gfhfhgfhgf_1738", make<Box>(Box::RoomView)},
      {"wallclue_2079", make<Paper>("open10")},
      {"cbcg_1732", make<Paper>()},  // a copy placed nowhere
      // the three dial locks
      {"solution1", make<engine::DialLock>(locks::box.spec, locks::box.effect)},
      {"solution2", make<engine::DialLock>(locks::drum1.spec, locks::drum1.effect)},
      {"solution3", make<engine::DialLock>(locks::drum2.spec, locks::drum2.effect)},
      // panel contents and the icons that follow them
      {"cluecopy4_1945", make<ClueSheet>()},
      {"brl2_2040", make<Drum>(DrumSpec{"cb", 10, {12, 13, 14, 15}, &locks::drum1, "open8"})},
      {"brl2copy4_2028", make<Drum>(DrumSpec{"cn", 11, {16, 17, 18}, &locks::drum2, "open9"})},
      {"chgf_1953", make<DisplayCopy>(Hides{{2, {12, 13, 14, 15}}})},  // item 10's icon
      {"fgfdg_1958", make<DisplayCopy>(Hides{{2, {16, 17, 18}}})},     // item 11's icon
      {"fghgf_2055", make<FourItemBox>()},
      {"xfdhgdfh_2021", make<Item12Content>()},
      {"fgjfgj_2010", make<Item31Content>()},
      {"guncopy2_2015", make<Gun>()},
      {"fvgnjhng_1998", make<GunIcon>()},
      {"bnmcopy_2017", make<Bowl>()},
      {"cfgjhgjh_1932", make<DisplayCopy>(Hides{{10, {40}}})},  // item 39's icon
      // the yellow box and its keys
      {"vcxzvcxzfb_2089", make<YellowBox>()},
      {"asdfsdf_1869", make<LockKey>(14)},
      {"hghg_1873", make<LockKey>(15)},
      {"fcghj_1877", make<LockKey>(16)},
      {"fdhgggh_1881", make<LockKey>(17)},
      {"dfgfghghj_1867", make<DisplayCopy>(Hides{{2, {31, 32, 33, 34}}})},  // on "bg1"
      {"l5_key_copy", make<DisplayCopy>()},  // a key in a lock of the "bg1" copy
      // the maze holder and its maze, the skull and its smoke
      {"lngpuzzle_1818", make<MazeHolder>()},
      {"l5_puzzle_copy", make<DisplayCopy>(Hides{{3, {19, 20, 21, 22, 23, 24, 25}}})},  // on "bg1"
      {"solution4", make<LineMaze>()},
      {"skulhdcopy_1804", make<Skull>()},
      {"l5_skull_copy", make<DisplayCopy>()},  // on "bg1"
      {"smog_1807", make<Smoke>()},
      // the way to the exit
      {"guncopy_2099", make<Cage>()},
      {"gun_1816", make<DisplayCopy>(Hides{{11, {38}}})},  // the cage on "bg1"
      {"rtyuio_2104", make<Pot>(Pot::CloseUp)},
      {"fhjghjgh_1751", make<Pot>(Pot::RoomView)},
      {"keydr_1764", make<Locker>()},
      {"wheelcopy_1739", make<LockerWheel>(true)},  // the wheel of the "zoom35" locker
      {"vbnvmn_2110", make<LockerWheel>(false)},    // a wheel placed nowhere
      {"l__l__2107", make<DisplayCopy>()},          // the locker inside each door2
      {"trap19copy2_2106", make<DoorTwo>()},
      {"trap19_1763", make<RoomDoorTwo>()},
      {"vavavcopy_2114", make<Bomb>()},
  });
}

}  // namespace levels
