// The contents of level 4's ten inspection panels and the two strip icons that mirror theirs.
#pragma once
#include "levels/level4/object_clip.h"

namespace levels::l4 {

class dfgg_271 : public ObjectClip {  // panel1.stobj13
  void frames() override;
};
class tr_275 : public ObjectClip {  // panel 2: items 18, 19 and 21
  void frames() override;
};
class dfsdf_217 : public ObjectClip {  // storagedevice.stobj17
  void frames() override;
};
class cluecopy2_105 : public ObjectClip {  // panel 3
  void frames() override;
  void zvfun();
};
class gfchfghgf_283 : public ObjectClip {  // panel4.stobj25
  void frames() override;
};
class sdfgdg_289 : public ObjectClip {  // panel 5
  void frames() override;
};
class wd_294 : public ObjectClip {  // panel6.stobj29
  void frames() override;
};
class fv_299 : public ObjectClip {  // panel 7
  void frames() override;
  void ghfun();
};
class dfgfdgfh_304 : public ObjectClip {  // panel 8
  void frames() override;
  void zzfun();
};
class grnbx_83 : public ObjectClip {  // panel9.greenbox, the box of the dial lock puz1
  void frames() override;
  void zxfun();
};
class jkhjk_237 : public ObjectClip {  // storagedevice.stobj21
  void frames() override;
};
class HGFHSERcopy4_312 : public ObjectClip {  // panel10.stobj20
  void frames() override;
  void zrfun();
};

// The dials g1, g2, g3 of `c` shown at the dial lock's answer.
void showAnswer(stage::Container& c);

}  // namespace levels::l4
