/*
 * Binds each C++ class of the level to the symbol of the same name in the library "level4", in one
 * pass over the class registry it is given. The strings are what tie a symbol to its class, and
 * the compiler does not check them, so renaming a class must leave its string as it is.
 */
#include "levels/level4/register_level4.h"

#include "levels/level4/closeups.h"
#include "levels/level4/copies.h"
#include "levels/level4/level4.h"
#include "levels/level4/panel_contents.h"
#include "levels/level4/puzzles.h"

namespace levels {

void registerLevel4(stage::Classes& c) {
  using namespace l4;
  // Shared by all the bindings below; for the room itself the symbol and the library happen to
  // have the same name.
  const std::string lib = "level4";
  c.add<level4>("level4", lib);
  // close-up objects
  c.add<carbn_104>("carbn_104", lib);
  c.add<crkcopy_113>("crkcopy_113", lib);
  c.add<Symbol1copy3_59>("Symbol1copy3_59", lib);
  c.add<wertyuiolcopy_145>("wertyuiolcopy_145", lib);
  c.add<netloadcopy_324>("netloadcopy_324", lib);
  c.add<pumpcopy_327>("pumpcopy_327", lib);
  c.add<ghjcopy_329>("ghjcopy_329", lib);
  c.add<ghjgjh_332>("ghjgjh_332", lib);
  c.add<wellcopy_334>("wellcopy_334", lib);
  c.add<barrel_335>("barrel_335", lib);
  c.add<drtcopy_123>("drtcopy_123", lib);
  c.add<parrot_347>("parrot_347", lib);
  c.add<bino_349>("bino_349", lib);
  // room-view copies
  c.add<ghjgh_97>("ghjgh_97", lib);
  c.add<ghjghcopy_74>("ghjghcopy_74", lib);
  c.add<hgjftghyjt_137>("hgjftghyjt_137", lib);
  c.add<tghbrb_173>("tghbrb_173", lib);
  c.add<hjgh_151>("hjgh_151", lib);
  c.add<dgfd_64>("dgfd_64", lib);
  c.add<fghfgh_71>("fghfgh_71", lib);
  c.add<dfgff_63>("dfgff_63", lib);
  // coin box
  c.add<coinbox_319>("coinbox_319", lib);
  c.add<fdhhj_98>("fdhhj_98", lib);
  // Differs from the room-view copy ghjgh_97 by its number alone; this one is the coin box's
  // silver slot, and fdhhj_98 the gold one.
  c.add<ghjgh_322>("ghjgh_322", lib);
  // exit mechanism
  c.add<gtyu_338>("gtyu_338", lib);
  c.add<shipsteercopy3_341>("shipsteercopy3_341", lib);
  c.add<gtyucopy3_155>("gtyucopy3_155", lib);
  c.add<shipsteercopy2_156>("shipsteercopy2_156", lib);
  c.add<ghjjjkh_359>("ghjjjkh_359", lib);
  // panel contents and icons
  c.add<dfgg_271>("dfgg_271", lib);
  c.add<tr_275>("tr_275", lib);
  // Tests the same three item flags as tr_275, so a change to that item list belongs in both
  // classes.
  c.add<dfsdf_217>("dfsdf_217", lib);
  c.add<cluecopy2_105>("cluecopy2_105", lib);
  c.add<gfchfghgf_283>("gfchfghgf_283", lib);
  c.add<sdfgdg_289>("sdfgdg_289", lib);
  c.add<wd_294>("wd_294", lib);
  c.add<fv_299>("fv_299", lib);
  c.add<dfgfdgfh_304>("dfgfdgfh_304", lib);
  c.add<grnbx_83>("grnbx_83", lib);
  // Depends on grnbx_83, whose frame 3 sends this icon to its own frame 3; the two frame numbers
  // have to stay in step.
  c.add<jkhjk_237>("jkhjk_237", lib);
  c.add<HGFHSERcopy4_312>("HGFHSERcopy4_312", lib);
  // puzzles
  c.add<puz1>("puz1", lib);
  // Needs its children named g1 to g5 and a1 to a3: a missing piece or zone counts as no overlap,
  // and the puzzle could then not be solved.
  c.add<puz2>("puz2", lib);
}

}  // namespace levels
