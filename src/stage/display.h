// The display tree: objects, containers, leaves (shapes, text fields, buttons) and the stage.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "events.h"
#include "geometry.h"

namespace stage {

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
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  ~DisplayObject() override;

  virtual Kind kind() const = 0;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& symbolName() const { return symbol_; }
  void setSymbolName(std::string s) { symbol_ = std::move(s); }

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

  bool mouseEnabled = true;
  bool buttonMode = false;
  bool tabEnabled = true;
  std::vector<Glow> filters;

  Props& props() { return props_; }
  const Props& props() const { return props_; }

  // The object's own art (boxes and polygons in local coordinates) and its placeholder caption.
  std::vector<Fill>& fills() { return fills_; }
  const std::vector<Fill>& fills() const { return fills_; }
  std::string caption;

  Container* parent() const { return parent_; }
  bool onStage() const;
  Stage* stage() const;
  DisplayObject* root();  // topmost ancestor (itself when detached with no parent)

  Matrix localMatrix() const { return Matrix::compose(x_, y_, sx_, sy_, rot_); }
  Matrix globalMatrix() const;  // to the topmost ancestor's space
  Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
  Point globalToLocal(Point p) const { return globalMatrix().inverse().apply(p); }

  // Axis-aligned bounds of its own art and all descendants' (hidden ones included), in the space
  // of `space` (nullptr: the topmost ancestor, the stage when on stage).
  Rect bounds(const DisplayObject* space = nullptr) const;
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
  virtual void addOwnBounds(const Matrix& m, Rect& r) const;
  friend class Container;
  friend class HitWalk;
  friend class Stage;
  virtual bool hitsOwn(Point local) const;

 private:
  std::string name_, symbol_;
  double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
  bool visible_ = true;
  unsigned touched_ = 0;
  Props props_;
  std::vector<Fill> fills_;
  Container* parent_ = nullptr;
  int placement_ = -1;
  bool overlay_ = false;  // kept above every other child of the stage
  void collectBounds(const Matrix& m, Rect& r) const;
};

using ObjPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
 public:
  ~Container() override;
  bool mouseChildren = true;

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
  T* childAs(std::string_view name) const { return dynamic_cast<T*>(child(name)); }
  template <class T>
  T* findAs(std::string_view path) const { return dynamic_cast<T*>(find(path)); }

  std::span<const ObjPtr> children() const { return children_; }
  std::size_t numChildren() const { return children_.size(); }
  std::size_t indexOf(const DisplayObject* c) const;

 protected:
  void addOwnBounds(const Matrix& m, Rect& r) const override;
  // Timeline use: insert below every code-added child, keeping art order.
  void insertPlaced(ObjPtr child, std::size_t artIndexAmongPlaced);
  friend class Clip;

 private:
  std::vector<ObjPtr> children_;
  void attach(ObjPtr child, std::size_t index);
};

class Shape : public DisplayObject {
 public:
  Kind kind() const override { return Kind::Shape; }
};

enum class Align { Left, Centre, Right };

class TextField : public DisplayObject {
 public:
  Kind kind() const override { return Kind::Text; }
  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  Rect box;  // where the text stands, local
  double size = 24;
  std::uint32_t color = 0xFFFFFF;
  Align align = Align::Left;

 protected:
  void addOwnBounds(const Matrix& m, Rect& r) const override;
  bool hitsOwn(Point local) const override;

 private:
  std::string text_;
};

class Button : public DisplayObject {
 public:
  Kind kind() const override { return Kind::Button; }
};

// Events delivered to the whole tree's root; holds the stage size and frame rate.
class Stage : public Container {
 public:
  Kind kind() const override { return Kind::Stage; }
  // Adds a child that stays above everything added to the stage in the ordinary way (adverts);
  // later overlays go above earlier ones.
  DisplayObject* addOverlay(ObjPtr child);
  double stageWidth = 1280, stageHeight = 768;
  int fps = 25;
  std::uint32_t color = 0x000000;

 protected:
  bool hitsOwn(Point) const override { return false; }
};

// Null-safe helpers used by rooms and pages.
inline void show(DisplayObject* o, bool v = true) { if (o) o->setVisible(v); }
inline void hide(DisplayObject* o) { if (o) o->setVisible(false); }

}  // namespace stage
