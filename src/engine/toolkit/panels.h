// Inspection panels: panelN slides in when its item is selected and out when its control
// closeN is clicked. Opening may set a gate flag; closing gives the item back, or consumes it
// once (a latch flag) when every flag of its release predicate is set.
#pragma once
#include <string>
#include <vector>

#include "engine/toolkit/flags.h"
#include "stage/display.h"
#include "stage/geometry.h"
#include "stage/scheduler.h"

namespace engine {

struct PanelRow {
  int panel = 0;                    // panelN, closeN
  int item = 0;                     // the item whose selection opens it
  std::string gate;                 // flag set at every opening ("" none)
  std::vector<std::string> result;  // closing consumes the item once all are set (empty: never)
  std::string latch;                // frN: the consumption happens once
};

struct PanelMotion {
  stage::Point in{557, 309};
  stage::Ms inMs = 500;
  stage::Point out{594.15, 1406.3};
  stage::Ms outMs = 1000;
};

// What closing a panel does with its item.
enum class OnClose { GiveBack, Consume, Keep };

class Panels {
 public:
  Panels(std::vector<PanelRow> rows, PanelMotion motion)
      : rows_(std::move(rows)), motion_(motion) {}
  const std::vector<PanelRow>& rows() const { return rows_; }
  const PanelRow* ofItem(int item) const;
  const PanelRow* row(int panel) const;

  void slideIn(stage::DisplayObject* panel) const;
  void slideOut(stage::DisplayObject* panel) const;
  // The release predicate and latch: Consume sets the latch.
  OnClose closing(const PanelRow& p, Flags& flags) const;

 private:
  std::vector<PanelRow> rows_;
  PanelMotion motion_;
};

}  // namespace engine
