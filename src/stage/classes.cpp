/*
 * Turns an art symbol into a live display object: it takes the code class bound to the symbol or a
 * plain object of its kind, copies the symbol's art onto it, applies the placement, then builds
 * the timeline children. Clip::build calls back into instantiate for each child, so a subtree is
 * complete before the outer created() runs.
 */
#include "classes.h"

#include "runtime.h"

namespace stage {

const Classes::Factory* Classes::factory(std::string_view scope, std::string_view symbol) const {
  auto it = factories_.find(KeyLess::View(scope, symbol));
  // The pointer leads into the map, whose nodes stay put when other entries are added.
  if (it != factories_.end()) return &it->second;
  it = factories_.find(KeyLess::View("", symbol));
  return it == factories_.end() ? nullptr : &it->second;
}

bool Classes::has(std::string_view scope, std::string_view symbol) const {
  return factory(scope, symbol) != nullptr;
}

std::vector<std::pair<std::string, std::string>> Classes::registered() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& [k, f] : factories_) out.push_back(k);
  return out;
}

void Classes::applyArt(DisplayObject& o, const ArtProps& a) {
  using T = DisplayObject;
  if (a.x) o.setFromArt(T::TX, *a.x);
  if (a.y) o.setFromArt(T::TY, *a.y);
  if (a.scaleX) o.setFromArt(T::TSX, *a.scaleX);
  if (a.scaleY) o.setFromArt(T::TSY, *a.scaleY);
  if (a.rotation) o.setFromArt(T::TRot, *a.rotation);
  if (a.alpha) o.setFromArt(T::TAlpha, *a.alpha);
  if (a.visible) o.setFromArt(T::TVis, *a.visible ? 1 : 0);
}

void Classes::place(DisplayObject& o, const Placement& p) {
  o.setName(p.name);
  applyArt(o, p.props);
  if (p.mouseEnabled) o.mouseEnabled = *p.mouseEnabled;
  if (p.mouseChildren)
    if (auto* c = as<Container>(&o)) c->mouseChildren = *p.mouseChildren;
  for (auto& [k, v] : p.dyn) o.props().set(k, v);
}

ObjPtr Classes::instantiate(const std::shared_ptr<const Library>& lib, const Symbol& sym,
                            const Placement* placement) const {
  ObjPtr o;
  if (auto* f = factory(lib ? lib->name : std::string(), sym.name)) o = (*f)();
  if (!o) {
    switch (sym.kind) {
      case Kind::Clip: o = std::make_shared<Clip>(); break;
      case Kind::Shape: o = std::make_shared<Shape>(); break;
      case Kind::Text: o = std::make_shared<TextField>(); break;
      case Kind::Button: o = std::make_shared<Button>(); break;
      case Kind::Stage: return nullptr;
    }
  }
  o->setSymbolName(sym.name);
  o->fills() = sym.fills;
  o->caption = sym.caption;
  if (auto* t = as<TextField>(o.get())) {
    t->box = sym.textBox;
    t->size = sym.textSize;
    t->color = sym.textColor;
    t->align = sym.align;
    t->setText(sym.text);
  }
  // The placement comes after the symbol's data and before build() and created(), so created()
  // already sees the instance's name and position.
  if (placement) place(*o, *placement);
  if (auto* c = as<Clip>(o.get())) {
    c->build(lib, &sym);
    c->created();
    // Raised after created(), because a jump made there clears the flag in go(). runPending still
    // skips the frame 1 script if the clip has moved to, say, frame 3.
    c->pendingFirst_ = true;
  }
  return o;
}

}  // namespace stage
