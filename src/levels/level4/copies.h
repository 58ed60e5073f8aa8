// Level 4's room-view copies of its objects, its coin box with the two coin slots, and the hand
// and wheel mechanism of the exit with its copy inside the glass cases.
#pragma once
#include "levels/level4/object_clip.h"

namespace levels::l4 {

// ---- Room-view copies ------------------------------------------------------------------------
class ghjgh_97 : public ObjectClip {  // coin box
  void frames() override;
};
class ghjghcopy_74 : public ObjectClip {  // the room view's wheel: hands over item 17
 public:
  void handover();

 private:
  void frames() override;
};
class hgjftghyjt_137 : public ObjectClip {  // pipe
  void frames() override;
};
class tghbrb_173 : public ObjectClip {};  // key box: its frames are pictures
class hjgh_151 : public ObjectClip {      // glass case
  void frames() override;
  void safun();
};
class dgfd_64 : public ObjectClip {  // well
  void frames() override;
};
class fghfgh_71 : public ObjectClip {  // monkey
  void frames() override;
};
class dfgff_63 : public ObjectClip {};  // parrot, after its boat has gone

// ---- Coin box ----------------------------------------------------------------------------------
class coinbox_319 : public ObjectClip {
  void frames() override;
};
class fdhhj_98 : public ObjectClip {  // the gold coin slot
  void frames() override;
};
class ghjgh_322 : public fdhhj_98 {};  // the silver coin slot, the same steps

// ---- The exit mechanism ----------------------------------------------------------------------
class gtyu_338 : public ObjectClip {  // hand.hand1 on "zoom22"
  void frames() override;
  void lockfun();
};
class shipsteercopy3_341 : public ObjectClip {  // hand2, the ship's wheel
  void frames() override;
};
class gtyucopy3_155 : public ObjectClip {  // glass.engine.engine1
  void frames() override;
};
class shipsteercopy2_156 : public ObjectClip {  // the engine wheel inside engine1
  void frames() override;
  void mvfun();
};
class ghjjjkh_359 : public ObjectClip {  // placed nowhere
  void frames() override;
};

}  // namespace levels::l4
