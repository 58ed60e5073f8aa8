// The change counter behind Stage::revision(), and a value wrapper whose writes advance it.
#pragma once
#include <cstdint>
#include <ostream>
#include <utility>

namespace stage {

// `counter` grows whenever anything that can change the picture or hit testing changes, on any
// tree: one counter for the run is cheap and can never miss a change (objects off the stage bump
// it too). `layout` grows with the changes that can move or resize some object's bounds (a
// transform, art, lines, a text's box, children), so that kept bounds outlive the others.
namespace revision {
inline std::uint64_t counter = 0;
inline std::uint64_t layout = 0;
inline void bump() { ++counter; }
inline void bumpLayout() {
  ++counter;
  ++layout;
}
}  // namespace revision

// A public field of a display object that advances the change counter (and with `Layout` the
// layout counter) when written. Reads go through the conversion to `const T&`; mutating members
// of containers are wrapped one by one.
template <class T, bool Layout = false>
class Tracked {
 public:
  Tracked() = default;
  Tracked(std::in_place_t, T v) : v_(std::move(v)) {}
  Tracked(const Tracked&) = default;
  Tracked& operator=(const Tracked& o) { return *this = o.v_; }
  Tracked& operator=(T v) {
    if (!(v_ == v)) {
      v_ = std::move(v);
      changed();
    }
    return *this;
  }

  operator const T&() const { return v_; }
  const T& get() const { return v_; }

  // Container-like reads and writes, for the fields that hold lists or text.
  bool empty() const requires requires(const T& t) { t.empty(); } { return v_.empty(); }
  auto size() const requires requires(const T& t) { t.size(); } { return v_.size(); }
  auto begin() const requires requires(const T& t) { t.begin(); } { return v_.begin(); }
  auto end() const requires requires(const T& t) { t.end(); } { return v_.end(); }
  decltype(auto) operator[](std::size_t i) const requires requires(const T& t) { t[i]; } { return v_[i]; }
  void clear() requires requires(T& t) { t.clear(); } {
    if (!v_.empty()) changed();
    v_.clear();
  }
  template <class U>
  void push_back(U&& u) requires requires(T& t) { t.push_back(std::forward<U>(u)); } {
    v_.push_back(std::forward<U>(u));
    changed();
  }

  friend bool operator==(const Tracked& a, const T& b) { return a.v_ == b; }
  friend std::ostream& operator<<(std::ostream& os, const Tracked& t)
    requires requires(std::ostream& s, const T& v) { s << v; } { return os << t.v_; }

 private:
  T v_{};
  static void changed() {
    if constexpr (Layout)
      revision::bumpLayout();
    else
      revision::bump();
  }
};

}  // namespace stage
