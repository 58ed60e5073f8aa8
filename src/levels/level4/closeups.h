// Level 4's close-up objects: each carries its object's interaction on the object's view (and,
// for the wood block, on the copies in the room view and "zoom4").
#pragma once
#include "engine/object_clip.h"

namespace levels::l4 {

class carbn_104 : public engine::ObjectClip {  // knife
  void frames() override;
  void zsfun();
};

class crkcopy_113 : public engine::ObjectClip {  // wood block
  void frames() override;
};

class Symbol1copy3_59 : public engine::ObjectClip {  // box
  void frames() override;
};

class wertyuiolcopy_145 : public engine::ObjectClip {  // red box
  void frames() override;
  void zs3fun();
  void zss4fun();
};

class netloadcopy_324 : public engine::ObjectClip {  // the wheel of "zoom10"
  void frames() override;
};

class pumpcopy_327 : public engine::ObjectClip {  // pipe with its pump
  void frames() override;
  void za2fun();
};

class ghjcopy_329 : public engine::ObjectClip {  // key box
  void frames() override;
};

class ghjgjh_332 : public engine::ObjectClip {  // glass case
  void frames() override;
  void safun();
};

class wellcopy_334 : public engine::ObjectClip {  // well
  void frames() override;
};

class barrel_335 : public engine::ObjectClip {  // monkey
  void frames() override;
};

class drtcopy_123 : public engine::ObjectClip {  // locker
  void frames() override;
  void gafun();
};

class parrot_347 : public engine::ObjectClip {  // parrot with its boat
  void frames() override;
  void sail();
};

class bino_349 : public engine::ObjectClip {  // clue
  void frames() override;
  void bgfun();
};

}  // namespace levels::l4
