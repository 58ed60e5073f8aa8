#include "levels/level4/register.h"

#include "engine/toolkit/classes.h"
#include "engine/toolkit/display_copy.h"
#include "levels/level4/clips/closeups.h"
#include "levels/level4/clips/copies.h"
#include "levels/level4/clips/exit.h"
#include "levels/level4/clips/panels.h"
#include "levels/level4/puzzles/puzzles.h"
#include "levels/level4/room.h"

namespace levels {

void registerLevel4(stage::Classes& classes) {
  using namespace l4;
  using engine::make;
  using Items = std::vector<int>;
  auto hides = [](int frame, Items items) {
    return make<engine::DisplayCopy>(std::vector<engine::HidesOn>{{frame, std::move(items)}});
  };
  engine::registerRows(classes, "level4", {
      {"level4", make<level4>()},
      // close-up objects
      {"carbn_104", make<Knife>()},
      {"crkcopy_113", make<WoodBlock>()},
      {"coinbox_319", make<CoinBox>()},
      {"fdhhj_98", make<CoinSlot>()},   // coinbox.gold
      {"ghjgh_322", make<CoinSlot>()},  // coinbox.silver
      {"Symbol1copy3_59", make<Box>()},
      {"wertyuiolcopy_145", make<RedBox>()},
      {"netloadcopy_324", make<TurningWheel>()},
      {"pumpcopy_327", make<Pipe>()},
      {"ghjcopy_329", make<KeyBox>()},
      {"ghjgjh_332", make<GlassCase>()},
      {"wellcopy_334", make<Well>()},
      {"barrel_335", make<Monkey>()},
      {"drtcopy_123", make<Locker>()},
      {"parrot_347", make<Parrot>()},
      {"bino_349", make<Clue>()},
      // room-view copies; hides(frame, items): the frame that hides the pictures of the items taken
      {"ghjgh_97", hides(18, Items{10, 11})},  // coin box
      {"ghjghcopy_74", make<RoomWheel>()},
      {"hgjftghyjt_137", hides(9, Items{23})},  // pipe
      {"tghbrb_173", make<ObjectClip>()},                  // key box: its frames are pictures
      {"hjgh_151", make<GlassCaseCopy>()},
      {"dgfd_64", hides(5, Items{31})},         // well
      {"fghfgh_71", hides(10, Items{32})},      // monkey
      {"dfgff_63", make<ObjectClip>()},  // parrot after its boat has gone: pictures
      // exit mechanism
      {"gtyu_338", make<Hand>()},
      {"shipsteercopy3_341", make<ShipsWheel>()},
      {"gtyucopy3_155", hides(2, Items{35})},  // glass.engine.engine1: the hand's copy
      {"shipsteercopy2_156", make<EngineWheel>()},
      {"ghjjjkh_359", make<UnplacedWheel>()},
      // panel contents worked on with an item: spot, icon, last frame, step ms, pick-up
      {"dfgg_271", make<WorkedContent>(PanelWork{8, 13, 3, 200, 14})},       // panel 1
      {"gfchfghgf_283", make<WorkedContent>(PanelWork{15, 25, 4, 400, 28})},  // panel 4
      {"wd_294", make<WorkedContent>(PanelWork{16, 29, 3, 400, 30})},         // panel 6
      {"HGFHSERcopy4_312", make<Item20Content>()},                            // panel 10
      // panel contents opened by their control: control, icon, pick-up
      {"cluecopy2_105", make<TappedContent>("zv", 2, 27)},  // panel 3
      {"fv_299", make<TappedContent>("gh", 35)},            // panel 7
      {"dfgfdgfh_304", make<TappedContent>("zz", 15)},      // panel 8
      {"tr_275", make<Item17Content>()},                    // panel 2
      {"dfsdf_217", hides(1, Items{18, 19, 21})},  // item 17's icon, like panel 2
      {"sdfgdg_289", make<Item26Content>()},                  // panel 5
      // the dial lock of panel 9 and the two displays of its code; the drag puzzle
      {"grnbx_83", make<GreenBox>()},
      {"puz1", make<GreenBoxLock>()},
      {"jkhjk_237", make<GreenBoxIcon>()},
      {"puz2", make<DragPuzzle>()},
  });
}

}  // namespace levels
