#include "levels/level6/register.h"

#include "engine/toolkit/classes.h"
#include "levels/level6/clips/boxes.h"
#include "levels/level6/clips/door.h"
#include "levels/level6/clips/ending.h"
#include "levels/level6/clips/entrance.h"
#include "levels/level6/clips/panels.h"
#include "levels/level6/puzzles/puzzles.h"
#include "levels/level6/room.h"

namespace levels {

void registerLevel6(stage::Classes& classes) {
  using namespace l6;
  using engine::make;
  using Controls = std::vector<std::string>;
  constexpr Role Live = Role::Live, Copy = Role::Copy;
  engine::registerRows(classes, "level6", {
      {"level6", make<level6>()},
      // interactive clip, then its display copy
      {"sdfrgdfsg_2283", make<Drum>(Live)},  // on "zoom1"
      {"drumcopy_2204", make<Drum>(Copy)},
      {"brl2copy5_2284", make<Barrel>(Live)},
      {"fghgfh_2168", make<Barrel>(Copy)},
      {"flr_2285", make<Hatch>(Live)},
      {"vhghjhg_2119", make<Hatch>(Copy)},
      {"steeldr_2281", make<SteelDoor>()},
      {"gfhjj_2129", make<SteelDoorCopy>()},
      {"door_2286", make<Door>(Live)},
      {"cccghhg_2133", make<Door>(Copy)},
      {"_1head_2137", make<Skeleton>()},
      {"hdscopy2_2149", make<SkeletonCopy>()},
      {"HFGB_2287", make<Gate>(Live)},
      {"cvnbvn_2151", make<Gate>(Copy)},  // the gate inside the door clips
      {"blckboxcopy3_2289", make<Box>(Live)},
      {"cfghjghj_2196", make<Box>(Copy)},
      {"fvgfdgvcopy2_2290", make<BrownBox>(Live)},
      {"vnvgbhjhg_2207", make<BrownBox>(Copy)},
      {"steelcopy2_2291", make<Locker>(Live)},
      {"bhjkljk_2171", make<Locker>(Copy)},
      // the faces: coin, its picture, the frame once taken; live on "zoom13", pictures in lockers
      {"skill_2173", make<Face>(FaceSpec{10, "coin1", 0}, Live)},
      {"skillcopy_2177", make<Face>(FaceSpec{11, "", 4}, Live)},
      {"skillcopy2_2180", make<Face>(FaceSpec{12, "", 4}, Live)},
      {"l6_face1_pic", make<Face>(FaceSpec{10, "coin1", 0}, Copy)},
      {"l6_face2_pic", make<Face>(FaceSpec{11, "", 4}, Copy)},
      {"l6_face3_pic", make<Face>(FaceSpec{12, "", 4}, Copy)},
      {"hjkl_2293", make<CoinBox>(Live)},
      {"vjhkjkjhk_2186", make<CoinBox>(Copy)},
      // the end
      {"btacopy_2123", make<DepartingBoat>()},
      {"bta_2307", make<MooringBoat>()},
      {"cmps_2278", make<Compass>()},
      {"cmps_2202", make<engine::ObjectClip>()},  // stops on frame 1; nothing starts its frames
      // panel contents: icon, the controls in turn, the last frame's pick-up
      {"dfgdfgf_2261", make<ExaminedContent>(4, Controls{"ah"})},              // panel 1
      {"sfdgdfg_2266", make<ExaminedContent>(6, Controls{"ak", "ak1", "ak3"}, 7)},  // panel 2
      // puzzles
      // the lock's class is "boat"; the instances named boat are the two boats and the gate's
      // picture of the lock, whose symbols are their own
      {"boat", make<GateLock>()},
      {"puzj1", make<BrownBoxLock>()},
      {"lamp_2294", make<SignalLamp>()},
  });
}

}  // namespace levels
