// The class registry: code classes bound to art symbols by name, and instance creation.
// Registration is explicit (registerShell, registerLevel3 ...), never by static initialisers.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art.h"
#include "clip.h"

namespace stage {

class Classes {
 public:
  using Factory = std::function<ObjPtr()>;

  // Binds class T to symbol `symbol` of the library named `scope` ("" binds it in every library
  // that has no class of its own under that name).
  template <class T>
  void add(std::string symbol, std::string scope = {}) {
    factories_[{std::move(scope), std::move(symbol)}] = [] { return std::make_shared<T>(); };
  }
  void addFactory(std::string symbol, std::string scope, Factory f) {
    factories_[{std::move(scope), std::move(symbol)}] = std::move(f);
  }
  bool has(std::string_view scope, std::string_view symbol) const;
  std::vector<std::pair<std::string, std::string>> registered() const;

  // Makes an instance of `sym` from `lib`: its registered class (else a plain object of the
  // symbol's kind), its first frame's children built the same way, then created(). The first
  // frame's scripts are left pending.
  // A placement, when given, names the instance and sets its art properties before created().
  ObjPtr instantiate(const std::shared_ptr<const Library>& lib, const Symbol& sym,
                     const Placement* placement = nullptr) const;
  // Applies a placement's name and art properties to a fresh instance.
  static void place(DisplayObject& o, const Placement& p);
  static void applyArt(DisplayObject& o, const ArtProps& a);

 private:
  // Keyed by (scope, symbol); looked up by views, without copying the names.
  struct KeyLess {
    using is_transparent = void;
    using View = std::pair<std::string_view, std::string_view>;
    static View view(const std::pair<std::string, std::string>& k) { return {k.first, k.second}; }
    static View view(const View& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return view(a) < view(b); }
  };
  std::map<std::pair<std::string, std::string>, Factory, KeyLess> factories_;
  const Factory* factory(std::string_view scope, std::string_view symbol) const;
};

}  // namespace stage
