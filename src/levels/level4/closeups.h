// Level 4's close-up objects: each carries its object's interaction on the object's view (and,
// for the wood block, on the copies in the room view and "zoom4").
#pragma once
#include "levels/level4/object_clip.h"

namespace levels::l4 {

class carbn_104 : public ObjectClip {  // knife
  void frames() override;
  void zsfun();
};

class crkcopy_113 : public ObjectClip {  // wood block
  void frames() override;
};

class Symbol1copy3_59 : public ObjectClip {  // box
  void frames() override;
};

class wertyuiolcopy_145 : public ObjectClip {  // red box
  void frames() override;
  void zs3fun();
  void zss4fun();
};

class netloadcopy_324 : public ObjectClip {  // the wheel of "zoom10"
  void frames() override;
};

class pumpcopy_327 : public ObjectClip {  // pipe with its pump
  void frames() override;
  void za2fun();
};

class ghjcopy_329 : public ObjectClip {  // key box
  void frames() override;
};

class ghjgjh_332 : public ObjectClip {  // glass case
  void frames() override;
  void safun();
};

class wellcopy_334 : public ObjectClip {  // well
  void frames() override;
};

class barrel_335 : public ObjectClip {  // monkey
  void frames() override;
};

class drtcopy_123 : public ObjectClip {  // locker
  void frames() override;
  void gafun();
};

class parrot_347 : public ObjectClip {  // parrot with its boat
  void frames() override;
  void sail();
};

class bino_349 : public ObjectClip {  // clue
  void frames() override;
  void bgfun();
};

}  // namespace levels::l4
