/*
 * Turns JSON art documents into a Library of symbols and refuses bad ones with an ArtError naming
 * the file and, where known, the symbol. Single documents and lists of them alike go through add,
 * which reads one document, and then check, which looks at the finished whole, because a placement
 * may name a symbol that only a later document defines. The readers pass a Ctx along so that a
 * failure deep inside a document can still name its place. lintNames then compares a loaded
 * library with the names that code expects.
 */
#include "art.h"
#include "art_document.h"
#include "files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

namespace stage {

using json = nlohmann::json;

// The base class is initialised before the members, so the message is built from the three strings
// before they are moved from.
ArtError::ArtError(std::string f, std::string s, std::string w)
    : std::runtime_error(f + (s.empty() ? "" : ": symbol " + s) + ": " + w),
      file(std::move(f)), symbol(std::move(s)), problem(std::move(w)) {}

// Reads #rrggbb or #rrggbbaa, in either letter case, as 0xRRGGBBAA; any other text gives the
// fallback instead of an error.
std::uint32_t parseColour(std::string_view s, std::uint32_t fallback) {
  if (s.size() != 7 && s.size() != 9) return fallback;
  if (s[0] != '#') return fallback;
  std::uint32_t v = 0;
  for (char c : s.substr(1)) {
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
          : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
    if (d < 0) return fallback;
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  // Six digits get a full alpha byte: #ff8000 becomes 0xFF8000FF.
  return s.size() == 7 ? (v << 8) | 0xFF : v;
}

std::optional<int> Symbol::frameOf(std::string_view label) const {
  auto it = labels.find(label);
  if (it == labels.end()) return std::nullopt;
  return it->second;
}

// Labels are kept in name order, not frame order, so all are scanned. With "a" on 1 and "b" on 10,
// frame 7 gives "a"; before the first label the result is empty.
std::string Symbol::labelAt(int frame) const {
  std::string best;
  int bestF = 0;
  for (auto& [l, f] : labels)
    if (f <= frame && f > bestF) best = l, bestF = f;
  return best;
}

const Symbol* Library::find(std::string_view s) const {
  auto it = symbols.find(s);
  return it == symbols.end() ? nullptr : &it->second;
}

namespace {

// The place named in errors. `file` is a reference, so a Ctx must not outlive the string it was
// made from.
struct Ctx {
  const std::string& file;
  std::string symbol;
  // Being noreturn, it lets readKind end on a call to it without returning a value.
  [[noreturn]] void fail(const std::string& what) const { throw ArtError(file, symbol, what); }
};

// The member `k` of an object, or null when `j` has none (or is not an object): one look-up
// where contains() and at() would take two.
const json* field(const json& j, const char* k) {
  auto it = j.find(k);
  return it == j.end() ? nullptr : &*it;
}

// A property absent from the JSON stays empty instead of getting a default, so "not set" can be
// told from 0.
ArtProps readProps(const json& j) {
  ArtProps a;
  auto num = [&](const char* k, std::optional<double>& out) {
    // get throws on a value of another type, and add turns that into an ArtError.
    if (auto* v = field(j, k)) out = v->get<double>();
  };
  num("x", a.x); num("y", a.y); num("scaleX", a.scaleX); num("scaleY", a.scaleY);
  num("rotation", a.rotation); num("alpha", a.alpha);
  if (auto* v = field(j, "visible")) a.visible = v->get<bool>();
  return a;
}

Fill readFill(const json& j, const Ctx& c) {
  Fill f;
  f.rgba = parseColour(j.value("fill", std::string("#808080")), 0x808080FF);
  if (auto* points = field(j, "points")) {
    for (auto& p : *points) {
      if (!p.is_array() || p.size() != 2) c.fail("a polygon point is not [x, y]");
      f.poly.push_back({p[0].get<double>(), p[1].get<double>()});
    }
    if (f.poly.size() < 3) c.fail("a polygon needs three points");
  } else {
    // Without points all four numbers are required: at() throws when one is absent, which add
    // reports as well.
    f.rect = {j.at("x").get<double>(), j.at("y").get<double>(), j.at("w").get<double>(),
              j.at("h").get<double>()};
  }
  return f;
}

// A field's name for an error message ("child k: span"), put together only when one is made.
struct FieldName {
  // These are views, so the strings behind them must live until the call that receives the
  // FieldName returns.
  std::string_view head, subject, tail;
  FieldName(const char* h) : head(h) {}
  FieldName(std::string_view h, std::string_view s, std::string_view t) : head(h), subject(s), tail(t) {}
  std::string str() const { return std::string(head).append(subject).append(tail); }
};

// A whole number in lo..hi. It is read as a wider type first, so that no value is cut to fit
// or cast out of range; a value outside is refused naming the field.
int whole(const json& j, const FieldName& field, int lo, int hi, const Ctx& c) {
  auto outside = [&] {
    c.fail(field.str() + " is " + j.dump() + ", outside " + std::to_string(lo) + ".." + std::to_string(hi));
  };
  // The unsigned test comes first because is_number_integer is true for unsigned values too, and
  // those above the int64 range would not survive the signed read.
  if (j.is_number_unsigned()) {  // any whole number from 0 up
    auto u = j.get<std::uint64_t>();
    // Once u is known to be at most hi it fits a signed 64-bit number, so the comparison with lo
    // is exact. This relies on hi not being negative.
    if (u > static_cast<std::uint64_t>(hi) || static_cast<std::int64_t>(u) < lo) outside();
  } else if (j.is_number_integer()) {
    auto v = j.get<std::int64_t>();
    if (v < lo || v > hi) outside();
  } else if (j.is_number_float()) {
    double d = j.get<double>();
    // Written as a negated range test so that NaN, which fails every comparison, would be refused
    // too.
    if (!(d >= lo && d <= hi)) outside();
    // 12.0 passes as 12, while 12.5 is refused.
    if (d != std::floor(d)) c.fail(field.str() + " is " + j.dump() + ", not a whole number");
  } else {
    c.fail(field.str() + " has a value of the wrong type (" + j.type_name() + ")");
  }
  // Nothing is lost on the way through double, which holds every 32-bit int exactly.
  return static_cast<int>(j.get<double>());
}

// A frame number written as an object key ("12").
int frameNumber(const std::string& key, const Ctx& c) {
  int v = 0;
  // The whole key must be used up: "12" gives 12, while "12a", an empty key and a number too large
  // for int are refused. A negative number passes, so callers check the range.
  auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), v);
  if (ec != std::errc() || p != key.data() + key.size() || key.empty())
    c.fail("\"" + key + "\" is not a frame number");
  return v;
}

Kind readKind(const std::string& k, const Ctx& c) {
  if (k == "clip") return Kind::Clip;
  if (k == "shape") return Kind::Shape;
  if (k == "text") return Kind::Text;
  if (k == "button") return Kind::Button;
  c.fail("unknown kind \"" + k + "\"");
}

// A clip's placements, appended to s.children; spans default to all of s.frames.
void readChildren(Symbol& s, const json& children, const Ctx& c) {
  s.children.reserve(s.children.size() + children.size());
  for (auto& pj : children) {
    Placement p;
    p.symbol = pj.at("symbol").get<std::string>();
    p.name = pj.value("name", std::string());
    // Errors call a placement by its instance name, or by its symbol when it has none. This refers
    // into p, so p is moved away only after the last use.
    const std::string& who = p.name.empty() ? p.symbol : p.name;
    if (auto* span = field(pj, "span")) {
      auto& sp = *span;
      if (!sp.is_array() || sp.size() != 2) c.fail("child " + who + ": span is not [first, last]");
      p.first = whole(sp[0], {"child ", who, ": span"}, 1, kMaxFrames, c);
      p.last = whole(sp[1], {"child ", who, ": span"}, 1, kMaxFrames, c);
    } else {
      p.first = 1;
      p.last = s.frames;
    }
    // The reads above bound each end by kMaxFrames alone; here the span must also fit this clip
    // and run forwards. In a clip of 10 frames, [3, 12] and [5, 2] are both refused.
    if (p.first < 1 || p.last > s.frames || p.first > p.last)
      c.fail("child " + who + ": span [" + std::to_string(p.first) + ", " + std::to_string(p.last) +
             "] is outside the frames 1.." + std::to_string(s.frames));
    p.props = readProps(pj);
    if (auto* me = field(pj, "mouseEnabled")) p.mouseEnabled = me->get<bool>();
    if (auto* mc = field(pj, "mouseChildren")) p.mouseChildren = mc->get<bool>();
    if (auto* keys = field(pj, "keys"))
      for (auto& [f, kj] : keys->items()) {
        int fr = frameNumber(f, c);
        // This also catches zero and negative keys, since a span starts at 1 or later.
        if (!p.spans(fr)) c.fail("child " + who + ": key frame " + f + " is outside its span");
        p.keys[fr] = readProps(kj);
      }
    if (auto* props = field(pj, "props"))
      for (auto& [k, v] : props->items()) p.dyn[k] = v.get<double>();
    s.children.push_back(std::move(p));
  }
}

Symbol readSymbol(const std::string& name, const json& j, const Ctx& c) {
  if (!j.is_object()) c.fail("is not an object");
  Symbol s;
  s.name = name;
  // Kind and frame count are read before the rest, because labels, stops, frame sounds and the
  // children's spans are checked against them.
  s.kind = readKind(j.value("kind", std::string("clip")), c);
  if (auto* fr = field(j, "frames")) s.frames = whole(*fr, "frames", 1, kMaxFrames, c);
  if (s.kind != Kind::Clip && s.frames != 1) c.fail("only clips have more than one frame");
  if (auto* labels = field(j, "labels")) {
    // The reverse map finds two labels on one frame, which would make labelAt's answer depend on
    // their name order.
    std::map<int, std::string> byFrame;
    for (auto& [label, fj] : labels->items()) {
      int f = whole(fj, {"label \"", label, "\""}, 1, s.frames, c);
      if (byFrame.count(f))
        c.fail("frame " + std::to_string(f) + " is labelled twice (\"" + byFrame[f] + "\", \"" +
               label + "\")");
      byFrame[f] = label;
      s.labels[label] = f;
    }
  }
  if (auto* rect = field(j, "rect")) {
    auto& r = *rect;
    if (!r.is_array() || r.size() != 4) c.fail("rect is not [x, y, w, h]");
    Fill f;
    f.rect = {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
    f.rgba = parseColour(j.value("fill", std::string("#808080")), 0x808080FF);
    // For a text field the rectangle is its box and the fill colour is dropped; for other kinds it
    // becomes the first fill, ahead of those from rects and polys.
    if (s.kind == Kind::Text)
      s.textBox = f.rect;
    else
      s.fills.push_back(f);
  }
  if (auto* rects = field(j, "rects"))
    for (auto& r : *rects) s.fills.push_back(readFill(r, c));
  if (auto* polys = field(j, "polys"))
    for (auto& r : *polys) s.fills.push_back(readFill(r, c));
  s.caption = j.value("caption", std::string());
  if (s.kind == Kind::Text) {
    s.text = j.value("text", std::string());
    s.textSize = j.value("size", 24.0);
    // textColor has no alpha, so the low byte is shifted out: #ff8000 is read as 0xFF8000FF and
    // kept as 0xFF8000.
    s.textColor = parseColour(j.value("color", std::string("#ffffff")), 0xFFFFFFFF) >> 8;
    std::string al = j.value("align", std::string("left"));
    // Both spellings of centre are taken; an unknown word means left, without an error.
    s.align = al == "center" || al == "centre" ? Align::Centre : al == "right" ? Align::Right : Align::Left;
  }
  if (auto* stops = field(j, "stops"))
    for (auto& f : *stops) s.stops.insert(whole(f, "stop frame", 1, s.frames, c));
  if (auto* sounds = field(j, "frameSounds"))
    for (auto& [f, snd] : sounds->items()) {
      int fr = frameNumber(f, c);
      // frameNumber checks only the form of the key, so the range is checked here.
      if (fr < 1 || fr > s.frames) c.fail("a frame sound is outside the frames");
      s.frameSounds[fr] = snd.get<std::string>();
    }
  if (auto* children = field(j, "children")) {
    if (s.kind != Kind::Clip) c.fail("only clips have children");
    readChildren(s, *children, c);
  }
  return s;
}

}  // namespace

std::shared_ptr<Library> Library::parse(std::string_view text, std::string name, std::string file) {
  auto lib = std::make_shared<Library>();
  lib->name = std::move(name);
  // Copied, not moved, because add still needs the path.
  lib->file = file;
  lib->add(text, file);
  lib->check();
  return lib;
}

// A throw part way leaves what was read before it in the library; parse and loadAll then let go of
// the whole object. Placements are not matched to symbols here, which is why check must follow the
// last document.
void Library::add(std::string_view text, const std::string& file) {
  Library* lib = this;
  json doc;
  std::string fault;
  if (!readDocument(text, doc, fault)) throw ArtError(file, "", fault);
  Ctx c{file, ""};
  if (!doc.is_object()) c.fail("is not a JSON object");
  try {
    if (auto* stage = field(doc, "stage")) {
      auto& st = *stage;
      StageInfo si;
      si.width = st.value("width", 1280.0);
      si.height = st.value("height", 768.0);
      if (auto* fps = field(st, "fps")) si.fps = whole(*fps, "stage fps", 1, 1000, c);
      // The fallback 0xFF is opaque black, and shifting out the alpha leaves 0x000000.
      si.color = parseColour(st.value("color", std::string("#000000")), 0xFF) >> 8;
      if (si.width <= 0 || si.height <= 0) c.fail("bad stage settings");
      // The whole StageInfo is replaced: a key left out by a later document returns to its default
      // instead of keeping the earlier value.
      lib->stageInfo = si;
    }
    // Sounds and fonts may be defined again, and the later document wins; a repeated symbol is
    // refused below.
    if (auto* sounds = field(doc, "sounds"))
      for (auto& [k, v] : sounds->items()) lib->sounds[k] = v.get<std::string>();
    if (auto* fonts = field(doc, "fonts"))
      for (auto& [k, v] : fonts->items()) lib->fonts[k] = v.get<std::string>();
    // Looked up before the symbols, because a document without a symbols object is accepted only
    // when it has this entry.
    auto* extend = field(doc, "extend");
    if (auto* syms = field(doc, "symbols")) {
      if (!syms->is_object()) c.fail("symbols is not an object");
      for (auto& [sname, sj] : syms->items()) {
        c.symbol = sname;
        // One search serves both as the test for a duplicate and as the hint for the insertion.
        auto at = lib->symbols.lower_bound(sname);
        if (at != lib->symbols.end() && at->first == sname) c.fail("is defined in an earlier document too");
        lib->symbols.emplace_hint(at, sname, readSymbol(sname, sj, c));
      }
    } else if (!extend) {
      c.fail("has no symbols object");
    }
    // "extend": more placements for clips of earlier documents of the same library, so that
    // a room's views can be kept apart from its room-wide parts.
    if (extend)
      for (auto& [sname, ej] : extend->items()) {
        c.symbol = sname;
        // This document's own symbols are in the map by now, so they can be extended too.
        auto it = lib->symbols.find(sname);
        if (it == lib->symbols.end()) c.fail("is extended but defined nowhere before");
        Symbol more;
        // The scratch symbol borrows the clip's frame count, so that readChildren gives the new
        // placements the right default span and checks theirs against the clip's frames.
        more.frames = it->second.frames;
        if (auto* children = field(ej, "children")) readChildren(more, *children, c);
        // "under": the new placements go just below the named placement, else on top.
        auto& kids = it->second.children;
        auto at = kids.end();
        if (auto* below = field(ej, "under")) {
          std::string under = below->get<std::string>();
          at = std::find_if(kids.begin(), kids.end(), [&](const Placement& p) { return p.name == under; });
          if (at == kids.end()) c.fail("is extended under \"" + under + "\", which it does not hold");
        }
        // Later children lie on top, so inserting before the named one puts the new ones below it:
        // [a, b] extended with x under b becomes [a, x, b]. `at` is still valid, as kids has not
        // changed since the look-up.
        kids.insert(at, std::make_move_iterator(more.children.begin()),
                    std::make_move_iterator(more.children.end()));
        if (auto* stops = field(ej, "stops"))
          for (auto& f : *stops) it->second.stops.insert(whole(f, "stop frame", 1, it->second.frames, c));
      }
  } catch (const json::exception& e) {
    // c.symbol still names the entry being read, and is empty for stage, sounds and fonts, which
    // come before the symbols. An ArtError is not a json exception, so those thrown by fail pass
    // this handler unchanged.
    throw ArtError(file, c.symbol, std::string("has a value of the wrong type: ") + e.what());
  }
}

void Library::check() const {
  // Every placement names a symbol of this library. The symbols are numbered in name order and
  // each placement's symbol is found once: kids[start[i] .. start[i + 1]) are symbol i's.
  std::vector<const Symbol*> sym;
  // Keyed by address, which identifies a symbol because find returns a pointer into the map and
  // map nodes do not move.
  std::unordered_map<const Symbol*, std::size_t> number;
  sym.reserve(symbols.size());
  number.reserve(symbols.size());
  for (auto& [sname, s] : symbols) {
    number.emplace(&s, sym.size());
    sym.push_back(&s);
  }
  // Symbols with 2, 0 and 1 placements give start = 0, 2, 2, 3: the second range is empty, and the
  // closing entry lets start[i + 1] be read for the last symbol.
  std::vector<std::size_t> start{0}, kids;
  start.reserve(sym.size() + 1);
  for (auto& [sname, s] : symbols) {
    for (auto& p : s.children) {
      const Symbol* t = find(p.symbol);
      if (!t)
        throw ArtError(file, sname, "child " + (p.name.empty() ? p.symbol : p.name) +
                                        " names the unknown symbol \"" + p.symbol + "\"");
      kids.push_back(number.find(t)->second);
    }
    start.push_back(kids.size());
  }
  // No symbol contains itself, none nests deeper than kMaxNesting and no instance holds more
  // than kMaxInstanceObjects: a walk that keeps its own stack, so that a long chain of symbols
  // cannot overflow the program's.
  struct Measure {
    int depth = 0;          // 0 while the symbol is being walked
    std::size_t objects = 0;
  };
  std::vector<Measure> measure(sym.size());
  std::vector<bool> seen(sym.size());
  struct Step {
    std::size_t s;
    std::size_t next;  // the entry of kids to look at next
  };
  std::vector<Step> walk;
  auto enter = [&](std::size_t i) {
    // Tested before the push, so the stack holds at most kMaxNesting steps. The error names the
    // symbol the walk began from.
    if (walk.size() >= static_cast<std::size_t>(kMaxNesting))
      throw ArtError(file, sym[walk.front().s]->name,
                     "nests symbols more than " + std::to_string(kMaxNesting) + " deep");
    seen[i] = true;
    walk.push_back({i, start[i]});
  };
  for (std::size_t root = 0; root < sym.size(); ++root) {
    // Each walk runs until its stack is empty, so a symbol seen from an earlier root is fully
    // measured and need not be walked again.
    if (seen[root]) continue;
    enter(root);
    while (!walk.empty()) {
      // This reference lasts only until enter pushes, which may move the vector's storage. So
      // `next` is advanced before that call and top is not used after it.
      Step& top = walk.back();
      if (top.next < start[top.s + 1]) {
        std::size_t child = kids[top.next++];
        // A child that is seen but has depth 0 is still on the stack, so top has led back to it: a
        // cycle. One with a depth is finished and just gets added up later.
        if (!seen[child]) enter(child);
        else if (measure[child].depth == 0)
          throw ArtError(file, sym[top.s]->name, "contains itself through \"" + sym[child]->name + "\"");
        continue;
      }
      // The symbol counts itself, and its children are all measured by now. One without placements
      // has depth 1 and 1 object; one that places it twice has depth 2 and 3 objects.
      Measure m{1, 1};
      for (std::size_t k = start[top.s]; k < start[top.s + 1]; ++k) {
        const Measure& c = measure[kids[k]];
        m.depth = std::max(m.depth, c.depth + 1);
        // A symbol placed three times stands in kids three times and counts each time. Every term
        // is within kMaxInstanceObjects, since a larger symbol was refused when it was measured.
        m.objects += c.objects;
      }
      // The test in enter sees only the path being walked. A child measured earlier is not entered
      // again, yet may push its parent over the limit: a finished chain of 32 placed in one more
      // symbol makes 33.
      if (m.depth > kMaxNesting)
        throw ArtError(file, sym[top.s]->name, "nests symbols more than " + std::to_string(kMaxNesting) + " deep");
      if (m.objects > kMaxInstanceObjects)
        throw ArtError(file, sym[top.s]->name,
                       "holds more than " + std::to_string(kMaxInstanceObjects) + " objects");
      measure[top.s] = m;
      walk.pop_back();
    }
  }
}

namespace {
std::string readAll(const std::string& path) {
  std::string text, why;
  // An absent file gets its own wording; other failures leave the switch and are reported with the
  // reason in `why`.
  switch (readRegularFile(path, text, why, kMaxArtBytes)) {
    case FileRead::Done: return text;
    case FileRead::Missing: throw ArtError(path, "", "is not there");
    case FileRead::Failed: break;
  }
  throw ArtError(path, "", why);
}
}  // namespace

std::shared_ptr<Library> Library::load(const std::string& path, std::string name) {
  return parse(readAll(path), std::move(name), path);
}

std::shared_ptr<Library> Library::loadAll(const std::vector<std::string>& paths, std::string name) {
  auto lib = std::make_shared<Library>();
  lib->name = std::move(name);
  // check sees only the joined library, so its errors name the first path, while errors from add
  // name the document at fault.
  lib->file = paths.empty() ? std::string() : paths.front();
  for (auto& p : paths) lib->add(readAll(p), p);
  lib->check();
  return lib;
}

std::vector<std::string> lintNames(const Library& lib, std::string_view symbol,
                                   const std::vector<std::string>& labels,
                                   const std::vector<std::pair<std::string, std::string>>& names) {
  std::vector<std::string> missing;
  const Symbol* root = lib.find(symbol);
  // Without the root nothing else can be looked up, so this is the single entry returned.
  if (!root) return {"symbol " + std::string(symbol)};
  for (auto& l : labels)
    if (!root->frameOf(l)) missing.push_back("label " + l);
  for (auto& [label, path] : names) {
    // An empty label means that the path is checked on frame 1.
    int frame = 1;
    if (!label.empty()) {
      auto f = root->frameOf(label);
      if (!f) {
        missing.push_back(label + ":" + path);
        continue;
      }
      frame = *f;
    }
    const Symbol* at = root;
    bool ok = true;
    std::string_view rest = path;
    // Takes one dotted segment per turn: "storagedevice.pos7" finds storagedevice in the root,
    // then pos7 in the symbol placed there.
    while (!rest.empty() && ok) {
      auto dot = rest.find('.');
      std::string_view seg = rest.substr(0, dot);
      rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
      const Placement* hit = nullptr;
      // There is no early exit, so the last match, the topmost, is the one followed.
      for (auto& p : at->children)
        if (p.name == seg && p.spans(frame)) hit = &p;
      if (!hit) ok = false;
      else {
        // This relies on check having passed, which guarantees that the placed symbol exists. Only
        // the first segment is tested on the label's frame; nested symbols are looked at on their
        // frame 1.
        at = lib.find(hit->symbol);
        frame = 1;
      }
    }
    if (!ok) missing.push_back((label.empty() ? "" : label + ":") + path);
  }
  return missing;
}

}  // namespace stage
