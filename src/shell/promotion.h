// The promotion button: a one-frame clip that opens the store page of the maker's other app.
#pragma once
#include "stage/clip.h"

namespace shell {

class adfvghfjg_1651 : public stage::Clip {
 public:
  void openPromotion();

 protected:
  void created() override;
};

}  // namespace shell
