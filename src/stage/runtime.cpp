/*
 * Builds the run's single context and drives its frames. The scheduler's ticker calls tick(),
 * which lists the tree's objects, fires enter-frame listeners, advances playing clips, updates
 * roll state and then renders. Tweens are sampled through the scheduler's hook before every
 * callback, so a tick works with property values for its own time. Lookups that find nothing
 * return null or an empty optional instead of throwing.
 */
#include "runtime.h"

#include <stdexcept>

namespace stage {

namespace {
Runtime* gRuntime = nullptr;

// The tick's lists, in pre-order, taken before anything runs: every object when some
// enter-frame listener exists (`all` given), and the clips with more than one frame (the only
// ones a play tick can move on).
void collect(DisplayObject& o, std::vector<ObjPtr>* all, std::vector<std::shared_ptr<Clip>>& clips) {
  if (all) all->push_back(o.shared_from_this());
  auto* c = as<Container>(&o);
  if (!c) return;
  // The aliasing pointer shares ownership with the object, so a clip that a listener removes stays
  // alive until the tick ends.
  if (auto* clip = as<Clip>(c); clip && clip->totalFrames() > 1)
    clips.push_back(std::shared_ptr<Clip>(o.shared_from_this(), clip));
  for (auto& k : c->children())
    if (k) collect(*k, all, clips);
}
}  // namespace

Runtime& rt() {
  if (!gRuntime) throw std::logic_error("no runtime");
  return *gRuntime;
}
bool hasRuntime() { return gRuntime != nullptr; }

Runtime::Runtime() : stage_(std::make_shared<Stage>()), tweens_(sched_) {
  // A throw here leaves gRuntime alone, so the first runtime stays registered.
  if (gRuntime) throw std::logic_error("a second runtime");
  gRuntime = this;
  stage_->setName("stage");
  sched_.beforeEach = [this](Ms now) { tweens_.sample(now); };
  sched_.setTicker(1000 / stage_->fps, [this] { tick(); });
}

Runtime::~Runtime() {
  // Tear the tree down while the runtime is still reachable by destructors.
  while (stage_->numChildren() > 0) stage_->removeChild(*stage_->children().back());
  gRuntime = nullptr;
}

void Runtime::addLibrary(std::shared_ptr<const Library> lib) {
  if (!lib) return;
  // Only a library added while the list is empty sets the stage. The new ticker restarts the
  // phase, and its period is cut to whole milliseconds: 24 fps gives 41.
  if (lib->stageInfo && libs_.empty()) {
    stage_->stageWidth = lib->stageInfo->width;
    stage_->stageHeight = lib->stageInfo->height;
    stage_->fps = lib->stageInfo->fps;
    stage_->color = lib->stageInfo->color;
    sched_.setTicker(1000 / stage_->fps, [this] { tick(); });
  }
  for (auto& l : libs_)
    if (l->name == lib->name) {
      // Replacing in place keeps the library's position in the search order of create().
      l = std::move(lib);
      return;
    }
  libs_.push_back(std::move(lib));
}

std::shared_ptr<const Library> Runtime::library(std::string_view name) const {
  for (auto& l : libs_)
    if (l->name == name) return l;
  return nullptr;
}

ObjPtr Runtime::create(std::string_view symbol) {
  if (auto own = library(symbol); own && own->find(symbol)) return create(own, symbol);
  for (auto& l : libs_)
    if (l->find(symbol)) return create(l, symbol);
  return nullptr;
}

ObjPtr Runtime::create(const std::shared_ptr<const Library>& lib, std::string_view symbol) {
  const Symbol* s = lib ? lib->find(symbol) : nullptr;
  if (!s) return nullptr;
  ObjPtr o = classes_.instantiate(lib, *s);
  if (!o) return nullptr;
  // Never added: its first frame's scripts run right after the current callback.
  std::weak_ptr<DisplayObject> w = o;
  // The weak pointer lets an object dropped before the timer runs be destroyed; the callback then
  // does nothing.
  sched_.after(0, [w] {
    if (auto o = w.lock()) Clip::runPending(*o);
  });
  return o;
}

void Runtime::tick() {
  std::vector<ObjPtr> all;
  std::vector<std::shared_ptr<Clip>> clips;
  collect(*stage_, EventTarget::enterFrameListeners() ? &all : nullptr, clips);
  for (auto& o : all) {
    // Checked again at each object, because an earlier listener may have removed it from the stage
    // or taken its listener away.
    if (!o->hasAny(Ev::EnterFrame) || !o->onStage()) continue;
    Event e{Ev::EnterFrame, o.get(), o.get()};
    o->fire(e);
  }
  for (auto& c : clips)
    if (c->isPlaying() && c->onStage()) c->advance();
  input_.afterTick();
  if (onRender) onRender();
}

void Runtime::quit() {
  quit_ = true;
  if (onQuit) onQuit();
}

std::optional<Value> Runtime::readProbe(std::string_view name) const {
  auto it = probes_.find(name);
  if (it == probes_.end()) return std::nullopt;
  return it->second();
}

DisplayObject* Runtime::findRoot(std::string_view name) const {
  if (name == "stage") return stage_.get();
  auto it = roots_.find(name);
  return it == roots_.end() ? nullptr : it->second();
}

}  // namespace stage
