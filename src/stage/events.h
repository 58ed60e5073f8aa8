// Events and listener registration. A listener is identified by its event type and a key
// (owner address, function tag): registering the same key again adds nothing.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "geometry.h"

namespace stage {

class DisplayObject;

enum class Ev {
  PointerDown, PointerUp, Click, PointerMove, RollOver, RollOut, EnterFrame,
  AddedToStage, RemovedFromStage, KeyDown, Activate, Deactivate
};
const char* evName(Ev);

enum class Key { None, Back, Other };

struct Event {
  Ev type{};
  DisplayObject* target = nullptr;
  DisplayObject* currentTarget = nullptr;
  Point stagePos{};
  Key key = Key::None;
  bool defaultPrevented = false;
  bool stopped = false;
  void preventDefault() { defaultPrevented = true; }
  void stopPropagation() { stopped = true; }
};

struct HandlerKey {
  const void* owner = nullptr;
  const void* fn = nullptr;
  bool operator==(const HandlerKey&) const = default;
};

// One distinct address per function value, across translation units.
template <auto F>
inline constexpr char fnTag = 0;

class EventTarget {
 public:
  EventTarget() = default;
  EventTarget(const EventTarget&) = delete;
  EventTarget& operator=(const EventTarget&) = delete;
  virtual ~EventTarget();

  // Wire a member function of `owner` (void (T::*)(Event&) or void (T::*)()). The owner is held
  // weakly: once it is gone its listener is skipped and pruned. Returns false when already wired.
  template <auto F, class T>
  bool on(Ev ev, T& owner) {
    HandlerKey key{static_cast<const void*>(&owner), &fnTag<F>};
    std::weak_ptr<const void> life = owner.weak_from_this();
    return on(ev, key, life, [&owner](Event& e) {
      if constexpr (std::is_invocable_v<decltype(F), T&, Event&>)
        (owner.*F)(e);
      else
        (owner.*F)();
    });
  }
  template <auto F, class T>
  bool off(Ev ev, T& owner) {
    return off(ev, HandlerKey{static_cast<const void*>(&owner), &fnTag<F>});
  }
  template <auto F, class T>
  bool has(Ev ev, T& owner) const {
    return has(ev, HandlerKey{static_cast<const void*>(&owner), &fnTag<F>});
  }

  // Keyed closure. `life` may be empty, meaning the listener lives as long as this target.
  bool on(Ev ev, HandlerKey key, std::weak_ptr<const void> life, std::function<void(Event&)> fn);
  bool off(Ev ev, HandlerKey key);
  bool has(Ev ev, HandlerKey key) const;
  bool hasAny(Ev ev) const;
  void offAll();
  // Enter-frame listeners registered on any target (expired owners' ones until pruned): a tick
  // with none skips the enter-frame pass.
  static std::size_t enterFrameListeners() { return enterFrame_; }

  // Runs this target's listeners for e.type, as they stood when called. Each listener runs
  // inside a catch-all: a failing handler ends only itself.
  void fire(Event& e);

  // The listeners for one event type as they stand now, to be run later (a dispatch takes every
  // object's list on its path before the first listener runs).
  class Snapshot {
   public:
    void run(Event& e) const;

   private:
    friend class EventTarget;
    struct Call {
      std::shared_ptr<std::function<void(Event&)>> fn;
      std::weak_ptr<const void> life;
      bool weak;
    };
    std::vector<Call> calls_;
  };
  Snapshot listenersFor(Ev ev);

 private:
  struct Listener {
    Ev ev;
    HandlerKey key;
    bool weak;
    std::weak_ptr<const void> life;
    std::shared_ptr<std::function<void(Event&)>> fn;
  };
  std::vector<Listener> listeners_;
  static inline std::size_t enterFrame_ = 0;
  static void counted(Ev ev, long delta) {
    if (ev == Ev::EnterFrame) enterFrame_ = static_cast<std::size_t>(static_cast<long>(enterFrame_) + delta);
  }
};

}  // namespace stage
