// The contents of level 4's ten inspection panels and the two strip icons that mirror theirs.
#pragma once
#include "engine/object_clip.h"

namespace levels::l4 {

class dfgg_271 : public engine::ObjectClip {  // panel1.stobj13
  void frames() override;
};
class tr_275 : public engine::ObjectClip {  // panel 2: items 18, 19 and 21
  void frames() override;
};
class dfsdf_217 : public engine::ObjectClip {  // storagedevice.stobj17
  void frames() override;
};
class cluecopy2_105 : public engine::ObjectClip {  // panel 3
  void frames() override;
  void zvfun();
};
class gfchfghgf_283 : public engine::ObjectClip {  // panel4.stobj25
  void frames() override;
};
class sdfgdg_289 : public engine::ObjectClip {  // panel 5
  void frames() override;
};
class wd_294 : public engine::ObjectClip {  // panel6.stobj29
  void frames() override;
};
class fv_299 : public engine::ObjectClip {  // panel 7
  void frames() override;
  void ghfun();
};
class dfgfdgfh_304 : public engine::ObjectClip {  // panel 8
  void frames() override;
  void zzfun();
};
class grnbx_83 : public engine::ObjectClip {  // panel9.greenbox, the box of the dial lock puz1
  void frames() override;
  void zxfun();
};
class jkhjk_237 : public engine::ObjectClip {  // storagedevice.stobj21
  void frames() override;
};
class HGFHSERcopy4_312 : public engine::ObjectClip {  // panel10.stobj20
  void frames() override;
  void zrfun();
};

// The dials g1, g2, g3 of `c` shown at the dial lock's answer.
void showAnswer(stage::Container& c);

}  // namespace levels::l4
