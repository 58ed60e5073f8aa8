/*
 * Finds a panel's row, tweens panels between two configured points and decides what a close does
 * with the item. Rows and motion are only read; closing alone writes flags.
 */
#include "engine/toolkit/panels.h"

#include "stage/runtime.h"

namespace engine {

const PanelRow* Panels::ofItem(int item) const {
  for (auto& p : rows_)
    if (p.item == item) return &p;
  return nullptr;
}

const PanelRow* Panels::row(int panel) const {
  for (auto& p : rows_)
    if (p.panel == panel) return &p;
  return nullptr;
}

void Panels::slideIn(stage::DisplayObject* panel) const {
  if (!panel) return;
  panel->setVisible(true);
  stage::rt().tweens().to(panel->shared_from_this(), {.x = motion_.in.x, .y = motion_.in.y},
                          motion_.inMs);
}

void Panels::slideOut(stage::DisplayObject* panel) const {
  if (!panel) return;
  stage::rt().tweens().to(panel->shared_from_this(), {.x = motion_.out.x, .y = motion_.out.y},
                          motion_.outMs);
}

// With a latch named and the result flags set, the first close returns Consume, later ones Keep.
OnClose Panels::closing(const PanelRow& p, Flags& flags) const {
  if (p.result.empty() || !flags.all(p.result)) return OnClose::GiveBack;
  if (!p.latch.empty() && flags.get(p.latch)) return OnClose::Keep;
  flags.set(p.latch);
  return OnClose::Consume;
}

}  // namespace engine
