// The display tree: objects, containers, leaves (shapes, text fields, buttons) and the stage.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "events.h"
#include "geometry.h"
#include "revision.h"

namespace stage {

class Clip;
class Container;
class Stage;
struct Symbol;

// A value read by the play-script runner: a number, a Boolean or a text.
using Value = std::variant<double, bool, std::string>;
std::string formatValue(const Value&);

struct Glow {
  std::uint32_t color = 0xFFFFFF;
  double alpha = 1, blurX = 6, blurY = 6, strength = 2;
  int quality = 1;
  bool inner = false, knockout = false;
  bool operator==(const Glow&) const = default;
};

// A filled area of an object's own art: a rectangle, or a polygon when `poly` is not empty.
struct Fill {
  Rect rect;
  std::vector<Point> poly;
  std::uint32_t rgba = 0x808080FF;
  bool contains(Point p) const;
  Rect box() const;
};

struct Segment {
  Point a, b;
  double width;
  std::uint32_t rgb;
  double alpha;
};

// Lines drawn by code beneath a clip's children.
class Graphics {
 public:
  void lineStyle(double width, std::uint32_t rgb, double alpha = 1);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void clear();  // the line style too: a later lineTo leaves no mark
  const std::vector<Segment>& segments() const { return segs_; }
  bool hits(Point local) const;
  Rect box() const;

 private:
  std::vector<Segment> segs_;
  Point pen_{};
  std::optional<Segment> style_;
};

// Numeric properties attached to an instance by code (free, objectId, id, refid ...).
class Props {
 public:
  std::optional<double> get(std::string_view k) const;
  int getInt(std::string_view k, int fallback = 0) const;
  void set(std::string_view k, double v);
  bool has(std::string_view k) const { return get(k).has_value(); }
  const std::map<std::string, double, std::less<>>& all() const { return m_; }

 private:
  std::map<std::string, double, std::less<>> m_;
};

enum class Kind { Clip, Shape, Text, Button, Stage };

class DisplayObject : public EventTarget, public std::enable_shared_from_this<DisplayObject> {
  // What every frame's walks read, kept together.
  Kind kind_;
  bool visible_ = true;
  Matrix m_;
  std::vector<Fill> fills_;
  Container* parent_ = nullptr;
  Stage* stage_ = nullptr;
  mutable Rect ownBounds_;
  mutable std::uint64_t ownBoundsAt_ = ~std::uint64_t{0};

 public:
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  ~DisplayObject() override;

  Kind kind() const { return kind_; }

  const std::string& name() const { return name_; }
  void setName(std::string n);
  const std::string& symbolName() const { return symbol_; }
  void setSymbolName(std::string s);

  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return sx_; }
  double scaleY() const { return sy_; }
  double rotation() const { return rot_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPos(double x, double y) { setX(x); setY(y); }
  void setScaleX(double v);
  void setScaleY(double v);
  void setRotation(double deg);  // kept in (-180, 180]
  void setAlpha(double v);       // clamped to [0, 1]
  void setVisible(bool v);

  Tracked<bool> mouseEnabled{std::in_place, true};
  bool buttonMode = false;  // the cursor only: neither drawn nor hit tested
  bool tabEnabled = true;
  Tracked<std::vector<Glow>> filters;

  Props& props() { return props_; }
  const Props& props() const { return props_; }

  // The object's own art (boxes and polygons in local coordinates) and its placeholder caption.
  std::vector<Fill>& fills() {  // counted as a change: the caller may edit them
    revision::bumpLayout();
    return fills_;
  }
  const std::vector<Fill>& fills() const { return fills_; }
  Tracked<std::string> caption;

  Container* parent() const { return parent_; }
  // The stage the object stands on, kept up to date as subtrees join and leave it.
  bool onStage() const { return stage_ != nullptr; }
  Stage* stage() const { return stage_; }
  DisplayObject* root();  // topmost ancestor (itself when detached with no parent)

  const Matrix& localMatrix() const { return m_; }
  Matrix globalMatrix() const;  // to the topmost ancestor's space
  Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
  Point globalToLocal(Point p) const { return globalMatrix().inverse().apply(p); }

  // Axis-aligned bounds of its own art and all descendants' (hidden ones included), in the space
  // of `space` (nullptr: the topmost ancestor, the stage when on stage).
  Rect bounds(const DisplayObject* space = nullptr) const;
  // The same in its own space, before the empty case is turned into its origin; computed once
  // per change of the tree and kept.
  const Rect& ownSpaceBounds() const;
  double width() const;   // of the bounds in the parent's space
  double height() const;
  bool hitTestObject(const DisplayObject& other) const;
  bool hitTestPoint(Point stagePt) const;

  // Dragging: the registration point follows the pointer until stopDrag.
  void startDrag();
  static void stopDrag();

  // Whether code has set a property, so that timeline keyframes no longer drive it.
  enum Touch : unsigned { TX = 1, TY = 2, TSX = 4, TSY = 8, TRot = 16, TAlpha = 32, TVis = 64 };
  bool touched(unsigned bit) const { return touched_ & bit; }
  void setFromArt(unsigned bit, double v);

  // Named fields readable by play scripts (shell and room fields, flags). Empty when unknown.
  virtual std::optional<Value> field(std::string_view) const { return std::nullopt; }

  // Timeline bookkeeping: the placement this instance was made for (-1 when added by code).
  int placement() const { return placement_; }
  void setPlacement(int p) { placement_ = p; }

 protected:
  explicit DisplayObject(Kind k) : kind_(k) {}
  virtual void addOwnBounds(const Matrix& m, Rect& r) const;
  friend class Container;
  friend class HitWalk;
  friend class Stage;
  // Whether its own art holds the point; what it hits must lie within the boxes that
  // addOwnBounds gives, since hit testing passes over subtrees whose bounds miss the point.
  virtual bool hitsOwn(Point local) const;

 private:
  std::string name_, symbol_;
  double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
  unsigned touched_ = 0;
  Props props_;
  int placement_ = -1;
  bool overlay_ = false;  // kept above every other child of the stage
  void collectBounds(const Matrix& m, Rect& r) const;
  void recompose();
  static void setStage(DisplayObject& o, Stage* s);
};

using ObjPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
 public:
  ~Container() override;
  Tracked<bool> mouseChildren{std::in_place, true};

  // Puts the child on top (or at index), taking it from its former parent.
  DisplayObject* addChild(ObjPtr child);
  DisplayObject* addChildAt(ObjPtr child, std::size_t index);
  ObjPtr removeChild(DisplayObject& child);
  bool contains(const DisplayObject* o) const;  // o is this or a descendant

  DisplayObject* child(std::string_view name) const;
  DisplayObject* child(std::string_view prefix, int n) const;  // "pos" + 7
  DisplayObject* childBySymbol(std::string_view symbol) const;
  DisplayObject* find(std::string_view dottedPath) const;       // null at any missing link
  template <class T>
  T* childAs(std::string_view name) const;
  template <class T>
  T* findAs(std::string_view path) const;

  std::span<const ObjPtr> children() const { return children_; }
  std::size_t numChildren() const { return children_.size(); }
  std::size_t indexOf(const DisplayObject* c) const;

 protected:
  explicit Container(Kind k) : DisplayObject(k) {}
  void addOwnBounds(const Matrix& m, Rect& r) const override;
  // Timeline use: insert below every code-added child, keeping art order.
  void insertPlaced(ObjPtr child, std::size_t artIndexAmongPlaced);
  friend class Clip;

 private:
  std::vector<ObjPtr> children_;
  // Timeline children stand first, in art order, unless code put a child below one of them
  // (`mixed_`): then a placement's depth is found by a walk over the children.
  std::size_t placedCount_ = 0;
  bool mixed_ = false;
  void attach(ObjPtr child, std::size_t index);
};

class Shape : public DisplayObject {
 public:
  Shape() : DisplayObject(Kind::Shape) {}
};

enum class Align { Left, Centre, Right };

class TextField : public DisplayObject {
 public:
  TextField() : DisplayObject(Kind::Text) {}
  const std::string& text() const { return text_; }
  void setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    revision::bump();
  }
  Tracked<Rect, true> box;  // where the text stands, local
  Tracked<double> size{std::in_place, 24};
  Tracked<std::uint32_t> color{std::in_place, 0xFFFFFF};
  Tracked<Align> align{std::in_place, Align::Left};

 protected:
  void addOwnBounds(const Matrix& m, Rect& r) const override;
  bool hitsOwn(Point local) const override;

 private:
  std::string text_;
};

class Button : public DisplayObject {
 public:
  Button() : DisplayObject(Kind::Button) {}
};

// Events delivered to the whole tree's root; holds the stage size and frame rate.
class Stage : public Container {
 public:
  Stage();
  // Grows whenever anything that can change the picture or hit testing has changed since: a
  // display property, the children of any container, a clip's frame, a text, art or lines.
  std::uint64_t revision() const { return revision::counter; }
  // Adds a child that stays above everything added to the stage in the ordinary way (adverts);
  // later overlays go above earlier ones.
  DisplayObject* addOverlay(ObjPtr child);
  double stageWidth = 1280, stageHeight = 768;
  int fps = 25;
  Tracked<std::uint32_t> color{std::in_place, 0x000000};

 protected:
  bool hitsOwn(Point) const override { return false; }
};

// Type tests through the kind tag, for the display classes; a class of the engine or a level is
// tested with dynamic_cast (clips only: such classes derive from Clip).
template <class T>
struct KindOf {
  static constexpr bool tagged = false;
};
template <>
struct KindOf<DisplayObject> {
  static constexpr bool tagged = true;
  static bool is(Kind) { return true; }
};
template <>
struct KindOf<Container> {
  static constexpr bool tagged = true;
  static bool is(Kind k) { return k == Kind::Clip || k == Kind::Stage; }
};
template <class T, Kind K>
struct OneKind {
  static constexpr bool tagged = true;
  static bool is(Kind k) { return k == K; }
};
template <> struct KindOf<Clip> : OneKind<Clip, Kind::Clip> {};
template <> struct KindOf<Shape> : OneKind<Shape, Kind::Shape> {};
template <> struct KindOf<TextField> : OneKind<TextField, Kind::Text> {};
template <> struct KindOf<Button> : OneKind<Button, Kind::Button> {};
template <> struct KindOf<Stage> : OneKind<Stage, Kind::Stage> {};

template <class T, class From>
  requires std::is_base_of_v<DisplayObject, std::remove_const_t<From>>
auto as(From* o) {
  using To = std::conditional_t<std::is_const_v<From>, const T, T>;
  using Base = std::conditional_t<std::is_const_v<From>, const DisplayObject, DisplayObject>;
  using Bare = std::remove_const_t<T>;
  Base* b = o;
  if (!b) return static_cast<To*>(nullptr);
  if constexpr (KindOf<Bare>::tagged) {
    return KindOf<Bare>::is(b->kind()) ? static_cast<To*>(b) : nullptr;
  } else {
    if constexpr (std::is_base_of_v<Clip, Bare>)
      if (b->kind() != Kind::Clip) return static_cast<To*>(nullptr);
    return dynamic_cast<To*>(b);
  }
}
template <class T>
std::shared_ptr<T> as(const std::shared_ptr<DisplayObject>& o) {
  T* t = as<T>(o.get());
  return t ? std::shared_ptr<T>(o, t) : nullptr;
}

template <class T>
T* Container::childAs(std::string_view name) const { return as<T>(child(name)); }
template <class T>
T* Container::findAs(std::string_view path) const { return as<T>(find(path)); }

// Null-safe helpers used by rooms and pages.
inline void show(DisplayObject* o, bool v = true) { if (o) o->setVisible(v); }
inline void hide(DisplayObject* o) { if (o) o->setVisible(false); }

}  // namespace stage
