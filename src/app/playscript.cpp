/*
 * Turns a play script into checked commands and plays them against the shared runtime that rt()
 * returns. parse splits the text into lines and tokens and rejects the whole script at the first
 * bad line, so Runner::exec can dereference number() and seedOf() without testing them again. run
 * hands the commands to exec in order and stops at the first Failure, which it prints with the
 * line it came from. Commands that name an object go through resolvePath, and expect reads its
 * value through readProperty. Pointer and key input is followed by a flush of the scheduler, so
 * one command's effects are in place before the next begins.
 */
#include "playscript.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>
#include <thread>

#include "stage/clip.h"
#include "stage/runtime.h"

namespace app {

using stage::Clip;
using stage::Container;
using stage::DisplayObject;
using stage::Point;
using stage::Rect;
using stage::rt;
using stage::Value;

namespace {

// Inclusive bounds on the number of arguments, the verb itself not counted.
struct Arity {
  int min, max;
};
// A verb listed here also needs a branch in Runner::exec: that chain has no final else, so a verb
// without one would pass and do nothing.
const std::map<std::string, Arity, std::less<>> kVerbs = {
    {"wait", {1, 1}},   {"frames", {1, 1}}, {"tap", {1, 1}},      {"tapat", {2, 2}},
    {"press", {1, 1}},  {"release", {0, 0}}, {"move", {2, 2}},    {"moveto", {1, 3}},
    {"drag", {2, 2}},   {"settle", {0, 0}}, {"key", {1, 1}},      {"deactivate", {0, 0}},
    {"activate", {0, 0}}, {"expect", {3, 3}}, {"dump", {0, 1}}, {"seed", {1, 1}},
};
// compare() tests the first five by name and takes whatever is left as >=, so an operator added
// here alone would act as >=.
const char* kOps[] = {"==", "!=", "<", "<=", ">", ">="};

// The whole token must be used up: "12px" gives nullopt, and so do "nan", "inf" and a number too
// large for a double. "1e3" is 1000. The copy is there because strtod needs a terminated string.
std::optional<double> number(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::string str(s);
  char* end = nullptr;
  double v = std::strtod(str.c_str(), &end);
  if (end != str.c_str() + str.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A seed of the random source, as --seed takes it.
std::optional<std::uint64_t> seedOf(std::string_view s) {
  // Read as an integer and not through number(), because a double can't hold every 64-bit value
  // exactly. A sign, a fraction or an overflow gives nullopt.
  std::uint64_t n = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return n;
}

// Quotes and # count only at the start of a token: a#b is one token, while a #b is a and a
// comment. A quoted token keeps both quotes, which is how parse and compare tell "5" from 5. There
// are no escapes, so a string can't contain a quote.
bool tokenize(std::string_view line, std::vector<std::string>& out, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    // The cast matters for bytes above 127: isspace is undefined for negative values, which a
    // plain char may hold.
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::size_t start = i;
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') ++i;
      if (i >= line.size()) {
        error = "a string is not closed";
        return false;
      }
      ++i;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    }
    out.emplace_back(line.substr(start, i - start));
  }
  return true;
}

// A path to o as a script would write it, from the nearest root.
std::string describe(const DisplayObject* o) {
  // aim passes null here when none of its tries hit an object, so the message reads "nothing takes
  // the tap".
  if (!o) return "nothing";
  const DisplayObject* shell = rt().findRoot("shell");
  if (!shell && rt().stage().numChildren() > 0) shell = rt().stage().children().front().get();
  const DisplayObject* room = rt().findRoot("room");
  std::string path;
  for (const DisplayObject* p = o; p; p = p->parent()) {
    std::string seg = p->name().empty() ? "@" + p->symbolName() : p->name();
    bool root = true;
    // The room is tested before the shell, so an object that is both is called room. The climb
    // ends at the first root met, which gives room.door and not the longer path through the room's
    // parents.
    if (p == room) seg = "room";
    else if (p == shell) seg = "shell";
    else if (p->kind() == stage::Kind::Stage) seg = "stage";
    else root = false;
    path = path.empty() ? seg : seg + "." + path;
    if (root) break;
  }
  return path;
}

// An object counts as inside itself. A null hit is inside nothing.
bool inside(const DisplayObject* hit, const DisplayObject* target) {
  for (const DisplayObject* p = hit; p; p = p->parent())
    if (p == target) return true;
  return false;
}

// The parts of `o` a finger can see: each visible fill, text box and line, as its stage box and
// a stage point that lies on it (a box's centre under rotation or scale, a line's middle).
struct Area {
  // In stage coordinates, upright even when the object is rotated, so its corners may lie off the
  // art.
  Rect box;
  Point on;
};
// parentM takes the space of o's parent to the stage; o's own matrix is applied here and the
// product is passed down to the children. An invisible object ends the walk for its whole subtree.
void visibleAreas(const DisplayObject& o, const stage::Matrix& parentM, std::vector<Area>& out) {
  if (!o.visible()) return;
  stage::Matrix m = parentM * o.localMatrix();
  auto add = [&](const Rect& local) { out.push_back({m.apply(local), m.apply(local.centre())}); };
  for (auto& f : o.fills()) add(f.box());
  if (auto* t = stage::as<const stage::TextField>(&o)) add(t->box);
  if (auto* c = stage::as<const Clip>(&o))
    for (auto& s : c->graphics().segments()) {
      // The centre of the drawing's box can miss every line, as with an outline shaped like an L,
      // so each line offers its own middle: (0,0) to (10,0) gives (5,0).
      Point mid{(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2};
      out.push_back({m.apply(c->graphics().box()), m.apply(mid)});
    }
  if (auto* c = stage::as<const Container>(&o))
    for (auto& k : c->children()) visibleAreas(*k, m, out);
}

// The right and bottom edges are outside: on a stage 800 wide, x = 799.9 is on it and x = 800 is
// not.
bool onStageArea(Point p) {
  auto& st = rt().stage();
  return p.x >= 0 && p.y >= 0 && p.x < st.stageWidth && p.y < st.stageHeight;
}

// A box wholly off the stage comes out with a negative size: x = -30 with w = 20 gives l = 0, rr =
// -10 and a width of -10. Callers test empty() before they use the centre.
Rect clipToStage(Rect r) {
  auto& st = rt().stage();
  double l = std::max(r.x, 0.0), t = std::max(r.y, 0.0);
  double rr = std::min(r.x + r.w, st.stageWidth), b = std::min(r.y + r.h, st.stageHeight);
  return {l, t, rr - l, b - t};
}

// Looks at the visible flag of o and each of its ancestors. Alpha and position play no part, so a
// fully transparent object still counts as shown.
bool shownOnStage(const DisplayObject& o) {
  if (!o.onStage()) return false;
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

}  // namespace

// Only the first segment is looked up among the roots; all that follows the first dot goes to the
// root's find in one piece. A null result leaves the reason in why.
DisplayObject* resolvePath(std::string_view path, std::string& why) {
  auto dot = path.find('.');
  std::string_view first = path.substr(0, dot);
  DisplayObject* at = rt().findRoot(first);
  if (!at && first == "shell" && rt().stage().numChildren() > 0)
    at = rt().stage().children().front().get();  // whatever the program put on the stage
  if (!at) {
    why = "no " + std::string(first);
    return nullptr;
  }
  if (dot == std::string_view::npos) return at;
  std::string_view rest = path.substr(dot + 1);
  auto* c = stage::as<Container>(at);
  DisplayObject* o = c ? c->find(rest) : nullptr;
  if (!o) why = std::string(path) + " is not there";
  return o;
}

// The last dot splits the object from the property: shell.menu.x reads x of shell.menu. Display
// properties are tried first, then dynamic ones, then fields, so a dynamic property called x can't
// be reached here.
std::optional<Value> readProperty(std::string_view pp, std::string& why) {
  auto dot = pp.rfind('.');
  if (dot == std::string_view::npos) {
    why = "\"" + std::string(pp) + "\" names no property";
    return std::nullopt;
  }
  std::string_view first = pp.substr(0, pp.find('.'));
  // These three names count as roots even while they are absent, so a script that reads room.x too
  // early is told "no room" and not "no probe room.x".
  bool isRoot = first == "stage" || first == "shell" || first == "room" || rt().findRoot(first);
  if (!isRoot) {
    if (auto v = rt().readProbe(pp)) return v;
    why = "no probe " + std::string(pp);
    return std::nullopt;
  }
  std::string_view prop = pp.substr(dot + 1);
  DisplayObject* o = resolvePath(pp.substr(0, dot), why);
  if (!o) return std::nullopt;
  auto* clip = stage::as<Clip>(o);
  auto* cont = stage::as<Container>(o);
  if (prop == "visible") return o->visible();
  if (prop == "x") return o->x();
  if (prop == "y") return o->y();
  if (prop == "alpha") return o->alpha();
  if (prop == "rotation") return o->rotation();
  if (prop == "scaleX") return o->scaleX();
  if (prop == "scaleY") return o->scaleY();
  if (prop == "width") return o->width();
  if (prop == "height") return o->height();
  if (prop == "name") return o->name();
  if (prop == "mouseEnabled") return o->mouseEnabled;
  if (prop == "buttonMode") return o->buttonMode;
  if (prop == "onStage") return o->onStage();
  if (prop == "shown") return shownOnStage(*o);
  // Counts and frame numbers are turned into doubles because compare takes its numbers from a
  // double or a bool.
  if (prop == "filters") return static_cast<double>(o->filters.size());
  if (prop == "numChildren") return static_cast<double>(cont ? cont->numChildren() : 0);
  if (auto* t = stage::as<stage::TextField>(o); t && prop == "text") return t->text();
  // On an object that isn't a clip these names aren't taken, and fall through to its dynamic
  // properties and fields.
  if (clip) {
    if (prop == "currentFrame" || prop == "frame") return static_cast<double>(clip->currentFrame());
    if (prop == "totalFrames") return static_cast<double>(clip->totalFrames());
    if (prop == "currentLabel" || prop == "page" || prop == "view") return clip->currentLabel();
    if (prop == "playing") return clip->isPlaying();
  }
  if (auto v = o->props().get(prop)) return *v;
  if (auto v = o->field(prop)) return v;
  why = describe(o) + " has no property " + std::string(prop);
  return std::nullopt;
}

// Writes one line for each object, parents before children, indented two spaces a level. Hidden
// objects are listed too, with their children. A line looks like: door [Door] frame 1/3 "shut"
// (10.0,20.0 30.0x40.0).
void dumpTree(const DisplayObject& o, std::ostream& out, int depth) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ')
      << (o.name().empty() ? "-" : o.name()) << " [" << o.symbolName() << "]";
  if (auto* c = stage::as<const Clip>(&o)) {
    out << " frame " << c->currentFrame() << "/" << c->totalFrames();
    if (!c->currentLabel().empty()) out << " \"" << c->currentLabel() << "\"";
  }
  if (auto* t = stage::as<const stage::TextField>(&o)) out << " text \"" << t->text() << "\"";
  if (!o.visible()) out << " hidden";
  if (o.alpha() != 1) out << " alpha " << o.alpha();
  Rect b = o.bounds();
  out << std::fixed << std::setprecision(1) << " (" << b.x << "," << b.y << " " << b.w << "x" << b.h
      << ")" << std::defaultfloat << "\n";
  if (auto* c = stage::as<const Container>(&o))
    for (auto& k : c->children()) dumpTree(*k, out, depth + 1);
}

std::optional<PlayScript> PlayScript::parse(std::string_view text, const std::string& name,
                                            std::string& error) {
  PlayScript s;
  s.name_ = name;
  int lineNo = 0;
  std::size_t pos = 0;
  // The test is <= so that the text after the last newline is still read. For "a\nb", of size 3,
  // pos goes 0, 2, 4 and the loop ends; a text that ends in a newline yields one more empty line,
  // which is skipped.
  while (pos <= text.size()) {
    auto nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CRLF line ends
    ++lineNo;
    std::vector<std::string> tok;
    std::string why;
    auto fail = [&](const std::string& w) {
      error = name + ":" + std::to_string(lineNo) + ": " + w + ": " + std::string(line);
      return std::nullopt;
    };
    if (!tokenize(line, tok, why)) return fail(why);
    if (tok.empty()) continue;
    Command c{lineNo, std::string(line), tok[0], {tok.begin() + 1, tok.end()}};
    auto v = kVerbs.find(c.verb);
    if (v == kVerbs.end()) return fail("unknown command \"" + c.verb + "\"");
    int n = static_cast<int>(c.args.size());
    if (n < v->second.min || n > v->second.max) return fail("wrong number of arguments");
    // The upper bound is checked while the value is still a double, so exec can cast it to Ms
    // without leaving the range.
    auto whole = [&](std::size_t i, double max) {
      auto d = number(c.args[i]);
      return d && *d >= 0 && *d <= max && *d == std::floor(*d);
    };
    auto coordinate = [&](std::size_t i) {
      auto d = number(c.args[i]);
      return d && std::fabs(*d) <= kMaxCoordinate;
    };
    // Cast first because to_string of a double would add six decimals to the message.
    auto bound = [](double v) { return std::to_string(static_cast<long long>(v)); };
    if (c.verb == "wait" && !whole(0, kMaxWaitMs))
      return fail("needs a whole number of ms from 0 to " + bound(kMaxWaitMs));
    if (c.verb == "frames" && !whole(0, kMaxFrameCount))
      return fail("needs a whole number from 0 to " + bound(kMaxFrameCount));
    if ((c.verb == "tapat" || c.verb == "move") && !(coordinate(0) && coordinate(1)))
      return fail("needs two numbers from -" + bound(kMaxCoordinate) + " to " + bound(kMaxCoordinate));
    // The table's range of 1 to 3 can't leave out 2, so that count is refused here.
    if (c.verb == "moveto" && n == 2) return fail("moveto takes PATH or PATH DX DY");
    if (c.verb == "moveto" && n == 3 && !(coordinate(1) && coordinate(2)))
      return fail("needs two numbers from -" + bound(kMaxCoordinate) + " to " + bound(kMaxCoordinate) +
                  " after the path");
    if (c.verb == "key" && c.args[0] != "back") return fail("the only key is back");
    if (c.verb == "seed" && !seedOf(c.args[0]))
      return fail("needs a whole number from 0 to 18446744073709551615");
    if (c.verb == "expect") {
      bool okOp = false;
      for (auto* op : kOps) okOp |= c.args[1] == op;
      if (!okOp) return fail("unknown comparison \"" + c.args[1] + "\"");
      const std::string& val = c.args[2];
      // tokenize has already refused an open string, so a leading quote means there is a closing
      // one too.
      bool isString = val.size() >= 2 && val.front() == '"';
      if (!isString && val != "true" && val != "false" && !number(val))
        return fail("the value must be a number, true, false or a \"string\"");
      if (c.args[0].find('.') == std::string::npos) return fail("expect needs PATH.property");
    }
    s.cmds_.push_back(std::move(c));
  }
  return s;
}

namespace {

// Broken means the script couldn't be carried out, as when a path isn't there. Failed means it
// could, but the game didn't do what was expected.
struct Failure {
  Outcome outcome;
  std::string message;
};

// The spelling of want picks the kind of comparison: quoted is text, the rest are numbers with
// true as 1 and false as 0, so a visible object passes both == true and == 1. A value of the wrong
// kind fails under every operator, != included.
bool compare(const Value& seen, const std::string& op, const std::string& want, std::string& why) {
  auto asNum = [](const Value& v) -> std::optional<double> {
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    return std::nullopt;
  };
  if (want.size() >= 2 && want.front() == '"') {
    auto* s = std::get_if<std::string>(&seen);
    std::string w = want.substr(1, want.size() - 2);
    if (!s) {
      why = "is not a text";
      return false;
    }
    if (op == "==") return *s == w;
    if (op == "!=") return *s != w;
    why = "texts compare only with == and !=";
    return false;
  }
  auto a = asNum(seen);
  if (!a) {
    why = "is not a number";
    return false;
  }
  double b = want == "true" ? 1.0 : want == "false" ? 0.0 : *number(want);
  // Absorbs rounding in computed positions: 0.1 + 0.2 passes == 0.3. The strict operators need a
  // gap wider than eps, so < and == can't both hold. A seen value that is not a number fails all
  // six.
  const double eps = 1e-9;
  if (op == "==") return std::fabs(*a - b) <= eps;
  if (op == "!=") return std::fabs(*a - b) > eps;
  if (op == "<") return *a < b - eps;
  if (op == "<=") return *a <= b + eps;
  if (op == ">") return *a > b + eps;
  return *a >= b - eps;
}

// Keeps references to the script, whose callbacks settle and seed use, and to the output stream,
// so both must outlive it.
class Runner {
 public:
  Runner(PlayScript& s, std::ostream& out) : s_(s), out_(out) {}

  std::optional<Failure> exec(const Command& c) {
    auto& sched = rt().sched();
    auto& in = rt().input();
    const auto& a = c.args;
    if (c.verb == "wait") {
      sched.runFor(static_cast<stage::Ms>(*number(a[0])));
    } else if (c.verb == "frames") {
      auto n = static_cast<stage::Ms>(*number(a[0]));
      // The first frame comes at the next tick and the other n - 1 follow a period apart: with a
      // tick due at 100 and a period of 40, frames 3 runs until 180. The max keeps a period of
      // zero from making no progress.
      if (n > 0) sched.runUntil(sched.nextTickAt() + (n - 1) * std::max<stage::Ms>(1, sched.framePeriod()));
    } else if (c.verb == "tap" || c.verb == "press") {
      Point at;
      // aim comes before any input, so a tap that can't land leaves the pointer untouched.
      if (auto f = aim(a[0], at)) return f;
      in.pointerDown(at);
      // Flushed before the release as well, so that the press is dealt with on its own and not
      // together with the release.
      sched.flush();
      if (c.verb == "tap") {
        in.pointerUp(at);
        sched.flush();
      }
    } else if (c.verb == "tapat") {
      // Unlike tap, this doesn't check what lies at the point, or that the point is on the stage.
      Point at{*number(a[0]), *number(a[1])};
      in.pointerDown(at);
      sched.flush();
      in.pointerUp(at);
      sched.flush();
    } else if (c.verb == "release") {
      // Lets go wherever the pointer now is, which ends a drag built from press and move.
      in.pointerUp(in.pointer());
      sched.flush();
    } else if (c.verb == "move") {
      glide({*number(a[0]), *number(a[1])});
    } else if (c.verb == "moveto") {
      std::string why;
      DisplayObject* o = resolvePath(a[0], why);
      if (!o) return Failure{Outcome::Broken, why};
      // Offsets count from the object's own origin, not its centre: with the origin at (100,50),
      // moveto PATH 10 -5 goes to (110,45). Without offsets the goal is the centre of its bounds.
      Point to = a.size() == 3 ? o->localToGlobal({0, 0}) : o->bounds().centre();
      if (a.size() == 3) to = {to.x + *number(a[1]), to.y + *number(a[2])};
      glide(to);
    } else if (c.verb == "drag") {
      Point at;
      if (auto f = aim(a[0], at)) return f;
      std::string why;
      // Resolved before the press, so a wrong second path doesn't leave the pointer held down.
      DisplayObject* target = resolvePath(a[1], why);
      if (!target) return Failure{Outcome::Broken, why};
      in.pointerDown(at);
      sched.flush();
      // The goal is worked out once, after the press has been flushed; a target that moves during
      // the glide is not followed.
      glide(target->bounds().centre());
      in.pointerUp(in.pointer());
      sched.flush();
    } else if (c.verb == "settle") {
      // Real time, not the virtual clock: this loop never advances the virtual clock itself, so a
      // limit measured on that could not be relied on to end it.
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (s_.downloadsPending && s_.downloadsPending()) {
        if (std::chrono::steady_clock::now() > until)
          return Failure{Outcome::Failed, "downloads still pending after 10 s"};
        if (s_.pollDownloads) s_.pollDownloads();
        sched.flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      // Runs even when nothing was pending, so the callback gets at least one turn in every settle
      // that succeeds.
      if (s_.pollDownloads) s_.pollDownloads();
      sched.flush();
    } else if (c.verb == "key") {
      in.key(stage::Key::Back);
      sched.flush();
    } else if (c.verb == "deactivate") {
      in.deactivate();
      sched.flush();
    } else if (c.verb == "activate") {
      in.activate();
      sched.flush();
    } else if (c.verb == "seed") {
      if (!s_.reseed) return Failure{Outcome::Broken, "this run has no random source to seed"};
      s_.reseed(*seedOf(a[0]));
    } else if (c.verb == "expect") {
      std::string why;
      auto v = readProperty(a[0], why);
      // A property that can't be read is Broken; one that is read but doesn't compare as asked is
      // Failed.
      if (!v) return Failure{Outcome::Broken, why};
      std::string cmpWhy;
      if (!compare(*v, a[1], a[2], cmpWhy))
        return Failure{Outcome::Failed, "expected " + a[0] + " " + a[1] + " " + a[2] + ", saw " +
                                            stage::formatValue(*v) +
                                            (cmpWhy.empty() ? "" : " (" + cmpWhy + ")")};
    } else if (c.verb == "dump") {
      std::string why;
      DisplayObject* o = a.empty() ? &rt().stage() : resolvePath(a[0], why);
      if (!o) return Failure{Outcome::Broken, why};
      dumpTree(*o, out_);
    }
    return std::nullopt;
  }

 private:
  PlayScript& s_;
  std::ostream& out_;

  // A stage point on PATH that a tap there reaches PATH (or something inside it).
  std::optional<Failure> aim(const std::string& path, Point& at) {
    std::string why;
    DisplayObject* o = resolvePath(path, why);
    if (!o) return Failure{Outcome::Broken, why};
    if (!shownOnStage(*o)) return Failure{Outcome::Failed, path + " is not shown"};
    std::vector<Area> areas;
    // The parent's matrix and not o's own, since visibleAreas multiplies by o's local matrix
    // itself.
    stage::Matrix parentM = o->parent() ? o->parent()->globalMatrix() : stage::Matrix{};
    visibleAreas(*o, parentM, areas);
    // First the middle of all it shows, then a point on each part, then each part's box.
    Rect all{};
    for (auto& ar : areas) all = all.united(ar.box);
    std::vector<Point> tries;
    // Clipping comes before the centre is taken: on a stage 800 wide, a box from 700 to 1000 is
    // tried at 750, where its plain centre of 850 would be off the stage.
    if (Rect r = clipToStage(all); !r.empty()) tries.push_back(r.centre());
    for (auto& ar : areas) {
      if (onStageArea(ar.on)) tries.push_back(ar.on);
      if (Rect r = clipToStage(ar.box); !r.empty()) tries.push_back(r.centre());
    }
    // The first object that any try hit, kept to name what is in the way if all of them miss.
    DisplayObject* first = nullptr;
    bool any = false;
    for (auto& p : tries) {
      any = true;
      // Needed when a button takes the taps of an icon inside it: the hit is then the button for
      // the icon and for its siblings alike, and only the leaf shows whether the icon itself was
      // touched.
      DisplayObject* leaf = nullptr;
      DisplayObject* hit = rt().input().hitAt(p, &leaf);
      // Reached: the target lies in PATH, or PATH's own art was hit and an ancestor takes it.
      if (inside(hit, o) || (inside(leaf, o) && inside(o, hit))) {
        at = p;
        return std::nullopt;
      }
      if (!first) first = hit;
    }
    if (!any) return Failure{Outcome::Failed, path + " has no visible area on the stage"};
    return Failure{Outcome::Failed, describe(first) + " takes the tap meant for " + path};
  }

  // Moves the pointer to `to` in steps, one frame tick each.
  void glide(Point to) {
    auto& sched = rt().sched();
    Point from = rt().input().pointer();
    // A target from the art may lie anywhere (or be no number): the count of steps is bounded
    // before it is made an int.
    double dist = std::hypot(to.x - from.x, to.y - from.y);
    // Steps of at most 20 units until the cap is met: a distance of 50 gives 3 steps, at t = 1/3,
    // 2/3 and 1. A distance of zero, or one that is not a number, gives a single step, so a move
    // is still sent and a tick still passes.
    double n = std::ceil(dist / 20.0);
    int steps = n >= 1 ? static_cast<int>(std::min(n, kMaxFrameCount)) : 1;
    for (int i = 1; i <= steps; ++i) {
      double t = double(i) / steps;
      rt().input().pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      // The move is flushed before time advances, so the frame tick that follows sees the pointer
      // in its new place.
      sched.flush();
      sched.runUntil(sched.nextTickAt());
    }
  }
};

}  // namespace

// The outcome is that of the first command to fail; later ones are not run. A script with no
// commands passes.
Outcome PlayScript::run(std::ostream& out) {
  Runner r(*this, out);
  // Clears work left from start-up before the first command looks at the stage.
  rt().sched().flush();
  for (auto& c : cmds_) {
    auto f = r.exec(c);
    if (f) {
      out << name_ << ":" << c.line << ": " << (f->outcome == Outcome::Broken ? "broken: " : "failed: ")
          << f->message << "\n    " << c.text << "\n";
      return f->outcome;
    }
  }
  return Outcome::Passed;
}

}  // namespace app
