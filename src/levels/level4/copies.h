// Level 4's room-view copies of its objects, its coin box with the two coin slots, and the hand
// and wheel mechanism of the exit with its copy inside the glass cases.
#pragma once
#include "engine/object_clip.h"

namespace levels::l4 {

// ---- Room-view copies ------------------------------------------------------------------------
class ghjgh_97 : public engine::ObjectClip {  // coin box
  void frames() override;
};
class ghjghcopy_74 : public engine::ObjectClip {  // the room view's wheel: hands over item 17
 public:
  void handover();

 private:
  void frames() override;
};
class hgjftghyjt_137 : public engine::ObjectClip {  // pipe
  void frames() override;
};
class tghbrb_173 : public engine::ObjectClip {};  // key box: its frames are pictures
class hjgh_151 : public engine::ObjectClip {      // glass case
  void frames() override;
  void safun();
};
class dgfd_64 : public engine::ObjectClip {  // well
  void frames() override;
};
class fghfgh_71 : public engine::ObjectClip {  // monkey
  void frames() override;
};
class dfgff_63 : public engine::ObjectClip {};  // parrot, after its boat has gone

// ---- Coin box ----------------------------------------------------------------------------------
class coinbox_319 : public engine::ObjectClip {
  void frames() override;
};
class fdhhj_98 : public engine::ObjectClip {  // the gold coin slot
  void frames() override;
};
class ghjgh_322 : public fdhhj_98 {};  // the silver coin slot, the same steps

// ---- The exit mechanism ----------------------------------------------------------------------
class gtyu_338 : public engine::ObjectClip {  // hand.hand1 on "zoom22"
  void frames() override;
  void lockfun();
};
class shipsteercopy3_341 : public engine::ObjectClip {  // hand2, the ship's wheel
  void frames() override;
};
class gtyucopy3_155 : public engine::ObjectClip {  // glass.engine.engine1
  void frames() override;
};
class shipsteercopy2_156 : public engine::ObjectClip {  // the engine wheel inside engine1
  void frames() override;
  void mvfun();
};
class ghjjjkh_359 : public engine::ObjectClip {  // placed nowhere
  void frames() override;
};

}  // namespace levels::l4
