#include "art.h"
#include "files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_set>

namespace stage {

using json = nlohmann::json;

ArtError::ArtError(std::string f, std::string s, std::string w)
    : std::runtime_error(f + (s.empty() ? "" : ": symbol " + s) + ": " + w),
      file(std::move(f)), symbol(std::move(s)), problem(std::move(w)) {}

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
  return s.size() == 7 ? (v << 8) | 0xFF : v;
}

std::optional<int> Symbol::frameOf(std::string_view label) const {
  auto it = labels.find(label);
  if (it == labels.end()) return std::nullopt;
  return it->second;
}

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

struct Ctx {
  const std::string& file;
  std::string symbol;
  [[noreturn]] void fail(const std::string& what) const { throw ArtError(file, symbol, what); }
};

ArtProps readProps(const json& j) {
  ArtProps a;
  auto num = [&](const char* k, std::optional<double>& out) {
    if (j.contains(k)) out = j.at(k).get<double>();
  };
  num("x", a.x); num("y", a.y); num("scaleX", a.scaleX); num("scaleY", a.scaleY);
  num("rotation", a.rotation); num("alpha", a.alpha);
  if (j.contains("visible")) a.visible = j.at("visible").get<bool>();
  return a;
}

Fill readFill(const json& j, const Ctx& c) {
  Fill f;
  f.rgba = parseColour(j.value("fill", std::string("#808080")), 0x808080FF);
  if (j.contains("points")) {
    for (auto& p : j.at("points")) {
      if (!p.is_array() || p.size() != 2) c.fail("a polygon point is not [x, y]");
      f.poly.push_back({p[0].get<double>(), p[1].get<double>()});
    }
    if (f.poly.size() < 3) c.fail("a polygon needs three points");
  } else {
    f.rect = {j.at("x").get<double>(), j.at("y").get<double>(), j.at("w").get<double>(),
              j.at("h").get<double>()};
  }
  return f;
}

// A whole number in lo..hi. It is read as a wider type first, so that no value is cut to fit
// or cast out of range; a value outside is refused naming the field.
int whole(const json& j, const std::string& field, int lo, int hi, const Ctx& c) {
  auto outside = [&] {
    c.fail(field + " is " + j.dump() + ", outside " + std::to_string(lo) + ".." + std::to_string(hi));
  };
  if (j.is_number_unsigned()) {  // any whole number from 0 up
    auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi) || static_cast<std::int64_t>(u) < lo) outside();
  } else if (j.is_number_integer()) {
    auto v = j.get<std::int64_t>();
    if (v < lo || v > hi) outside();
  } else if (j.is_number_float()) {
    double d = j.get<double>();
    if (!(d >= lo && d <= hi)) outside();
    if (d != std::floor(d)) c.fail(field + " is " + j.dump() + ", not a whole number");
  } else {
    c.fail(field + " has a value of the wrong type (" + j.type_name() + ")");
  }
  return static_cast<int>(j.get<double>());
}

// A frame number written as an object key ("12").
int frameNumber(const std::string& key, const Ctx& c) {
  int v = 0;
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

Symbol readSymbol(const std::string& name, const json& j, const Ctx& c) {
  if (!j.is_object()) c.fail("is not an object");
  Symbol s;
  s.name = name;
  s.kind = readKind(j.value("kind", std::string("clip")), c);
  if (j.contains("frames")) s.frames = whole(j.at("frames"), "frames", 1, kMaxFrames, c);
  if (s.kind != Kind::Clip && s.frames != 1) c.fail("only clips have more than one frame");
  if (j.contains("labels")) {
    std::map<int, std::string> byFrame;
    for (auto& [label, fj] : j.at("labels").items()) {
      int f = whole(fj, "label \"" + label + "\"", 1, s.frames, c);
      if (byFrame.count(f))
        c.fail("frame " + std::to_string(f) + " is labelled twice (\"" + byFrame[f] + "\", \"" +
               label + "\")");
      byFrame[f] = label;
      s.labels[label] = f;
    }
  }
  if (j.contains("rect")) {
    auto& r = j.at("rect");
    if (!r.is_array() || r.size() != 4) c.fail("rect is not [x, y, w, h]");
    Fill f;
    f.rect = {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
    f.rgba = parseColour(j.value("fill", std::string("#808080")), 0x808080FF);
    if (s.kind == Kind::Text)
      s.textBox = f.rect;
    else
      s.fills.push_back(f);
  }
  if (j.contains("rects"))
    for (auto& r : j.at("rects")) s.fills.push_back(readFill(r, c));
  if (j.contains("polys"))
    for (auto& r : j.at("polys")) s.fills.push_back(readFill(r, c));
  s.caption = j.value("caption", std::string());
  if (s.kind == Kind::Text) {
    s.text = j.value("text", std::string());
    s.textSize = j.value("size", 24.0);
    s.textColor = parseColour(j.value("color", std::string("#ffffff")), 0xFFFFFFFF) >> 8;
    std::string al = j.value("align", std::string("left"));
    s.align = al == "center" || al == "centre" ? Align::Centre : al == "right" ? Align::Right : Align::Left;
  }
  if (j.contains("stops"))
    for (auto& f : j.at("stops")) s.stops.insert(whole(f, "stop frame", 1, s.frames, c));
  if (j.contains("frameSounds"))
    for (auto& [f, snd] : j.at("frameSounds").items()) {
      int fr = frameNumber(f, c);
      if (fr < 1 || fr > s.frames) c.fail("a frame sound is outside the frames");
      s.frameSounds[fr] = snd.get<std::string>();
    }
  if (j.contains("children")) {
    if (s.kind != Kind::Clip) c.fail("only clips have children");
    for (auto& pj : j.at("children")) {
      Placement p;
      p.symbol = pj.at("symbol").get<std::string>();
      p.name = pj.value("name", std::string());
      std::string who = p.name.empty() ? p.symbol : p.name;
      if (pj.contains("span")) {
        auto& sp = pj.at("span");
        if (!sp.is_array() || sp.size() != 2) c.fail("child " + who + ": span is not [first, last]");
        p.first = whole(sp[0], "child " + who + ": span", 1, kMaxFrames, c);
        p.last = whole(sp[1], "child " + who + ": span", 1, kMaxFrames, c);
      } else {
        p.first = 1;
        p.last = s.frames;
      }
      if (p.first < 1 || p.last > s.frames || p.first > p.last)
        c.fail("child " + who + ": span [" + std::to_string(p.first) + ", " + std::to_string(p.last) +
               "] is outside the frames 1.." + std::to_string(s.frames));
      p.props = readProps(pj);
      if (pj.contains("mouseEnabled")) p.mouseEnabled = pj.at("mouseEnabled").get<bool>();
      if (pj.contains("mouseChildren")) p.mouseChildren = pj.at("mouseChildren").get<bool>();
      if (pj.contains("keys"))
        for (auto& [f, kj] : pj.at("keys").items()) {
          int fr = frameNumber(f, c);
          if (!p.spans(fr)) c.fail("child " + who + ": key frame " + f + " is outside its span");
          p.keys[fr] = readProps(kj);
        }
      if (pj.contains("props"))
        for (auto& [k, v] : pj.at("props").items()) p.dyn[k] = v.get<double>();
      s.children.push_back(std::move(p));
    }
  }
  return s;
}

}  // namespace

std::shared_ptr<Library> Library::parse(std::string_view text, std::string name, std::string file) {
  auto lib = std::make_shared<Library>();
  lib->name = std::move(name);
  lib->file = file;
  lib->add(text, file);
  lib->check();
  return lib;
}

namespace {

// One pass over a document before it is parsed into a tree: a key given twice in one object
// (a symbol or a label defined twice) is refused rather than silently overwritten, and so is a
// document of more values than kMaxDocumentValues. Linear in the document's size.
class DocumentCheck : public json::json_sax_t {
 public:
  std::string fault;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return value();
  }
  bool key(string_t& k) override {
    if (keys_.back().insert(k).second) return true;
    fault = "defines \"" + k + "\" twice in one object";
    return false;
  }
  bool end_object() override {
    keys_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return value(); }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    fault = std::string("is not valid JSON: ") + e.what();
    return false;
  }

 private:
  std::vector<std::unordered_set<std::string>> keys_;  // of each object now open
  std::size_t values_ = 0;
  bool value() {
    if (++values_ <= kMaxDocumentValues) return true;
    fault = "holds more than " + std::to_string(kMaxDocumentValues) + " values";
    return false;
  }
};

}  // namespace

void Library::add(std::string_view text, const std::string& file) {
  Library* lib = this;
  DocumentCheck check;
  if (!json::sax_parse(text, &check)) throw ArtError(file, "", check.fault);
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    throw ArtError(file, "", std::string("is not valid JSON: ") + e.what());
  }
  Ctx c{file, ""};
  if (!doc.is_object()) c.fail("is not a JSON object");
  try {
    if (doc.contains("stage")) {
      auto& st = doc.at("stage");
      StageInfo si;
      si.width = st.value("width", 1280.0);
      si.height = st.value("height", 768.0);
      if (st.contains("fps")) si.fps = whole(st.at("fps"), "stage fps", 1, 1000, c);
      si.color = parseColour(st.value("color", std::string("#000000")), 0xFF) >> 8;
      if (si.width <= 0 || si.height <= 0) c.fail("bad stage settings");
      lib->stageInfo = si;
    }
    if (doc.contains("sounds"))
      for (auto& [k, v] : doc.at("sounds").items()) lib->sounds[k] = v.get<std::string>();
    if (doc.contains("fonts"))
      for (auto& [k, v] : doc.at("fonts").items()) lib->fonts[k] = v.get<std::string>();
    if (doc.contains("symbols")) {
      if (!doc.at("symbols").is_object()) c.fail("symbols is not an object");
      for (auto& [sname, sj] : doc.at("symbols").items()) {
        c.symbol = sname;
        if (lib->symbols.count(sname)) c.fail("is defined in an earlier document too");
        lib->symbols.emplace(sname, readSymbol(sname, sj, c));
      }
    } else if (!doc.contains("extend")) {
      c.fail("has no symbols object");
    }
    // "extend": more placements for clips of earlier documents of the same library, so that
    // a room's views can be kept apart from its room-wide parts.
    if (doc.contains("extend"))
      for (auto& [sname, ej] : doc.at("extend").items()) {
        c.symbol = sname;
        auto it = lib->symbols.find(sname);
        if (it == lib->symbols.end()) c.fail("is extended but defined nowhere before");
        json probe = {{"kind", "clip"}, {"frames", it->second.frames}};
        if (ej.contains("children")) probe["children"] = ej.at("children");
        Symbol more = readSymbol(sname, probe, c);
        // "under": the new placements go just below the named placement, else on top.
        auto& kids = it->second.children;
        auto at = kids.end();
        if (ej.contains("under")) {
          std::string under = ej.at("under").get<std::string>();
          at = std::find_if(kids.begin(), kids.end(), [&](const Placement& p) { return p.name == under; });
          if (at == kids.end()) c.fail("is extended under \"" + under + "\", which it does not hold");
        }
        kids.insert(at, std::make_move_iterator(more.children.begin()),
                    std::make_move_iterator(more.children.end()));
        if (ej.contains("stops"))
          for (auto& f : ej.at("stops")) it->second.stops.insert(whole(f, "stop frame", 1, it->second.frames, c));
      }
  } catch (const json::exception& e) {
    throw ArtError(file, c.symbol, std::string("has a value of the wrong type: ") + e.what());
  }
}

void Library::check() const {
  // Every placement names a symbol of this library.
  for (auto& [sname, s] : symbols)
    for (auto& p : s.children)
      if (!find(p.symbol))
        throw ArtError(file, sname, "child " + (p.name.empty() ? p.symbol : p.name) +
                                        " names the unknown symbol \"" + p.symbol + "\"");
  // No symbol contains itself, none nests deeper than kMaxNesting and no instance holds more
  // than kMaxInstanceObjects: a walk that keeps its own stack, so that a long chain of symbols
  // cannot overflow the program's.
  struct Measure {
    int depth = 0;          // 0 while the symbol is being walked
    std::size_t objects = 0;
  };
  std::map<std::string_view, Measure> done;
  struct Step {
    const Symbol* s;
    std::size_t next = 0;  // the child to look at next
  };
  std::vector<Step> walk;
  auto enter = [&](const Symbol& s) {
    if (walk.size() >= static_cast<std::size_t>(kMaxNesting))
      throw ArtError(file, walk.front().s->name,
                     "nests symbols more than " + std::to_string(kMaxNesting) + " deep");
    done[s.name] = {};
    walk.push_back({&s});
  };
  for (auto& [sname, root] : symbols) {
    if (done.count(sname)) continue;
    enter(root);
    while (!walk.empty()) {
      Step& top = walk.back();
      if (top.next < top.s->children.size()) {
        const std::string& child = top.s->children[top.next++].symbol;
        auto it = done.find(child);
        if (it == done.end()) enter(*find(child));
        else if (it->second.depth == 0)
          throw ArtError(file, top.s->name, "contains itself through \"" + child + "\"");
        continue;
      }
      Measure m{1, 1};
      for (auto& p : top.s->children) {
        const Measure& c = done[p.symbol];
        m.depth = std::max(m.depth, c.depth + 1);
        m.objects += c.objects;
      }
      if (m.depth > kMaxNesting)
        throw ArtError(file, top.s->name, "nests symbols more than " + std::to_string(kMaxNesting) + " deep");
      if (m.objects > kMaxInstanceObjects)
        throw ArtError(file, top.s->name,
                       "holds more than " + std::to_string(kMaxInstanceObjects) + " objects");
      done[top.s->name] = m;
      walk.pop_back();
    }
  }
}

namespace {
std::string readAll(const std::string& path) {
  std::string text, why;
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
  if (!root) return {"symbol " + std::string(symbol)};
  for (auto& l : labels)
    if (!root->frameOf(l)) missing.push_back("label " + l);
  for (auto& [label, path] : names) {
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
    while (!rest.empty() && ok) {
      auto dot = rest.find('.');
      std::string_view seg = rest.substr(0, dot);
      rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
      const Placement* hit = nullptr;
      for (auto& p : at->children)
        if (p.name == seg && p.spans(frame)) hit = &p;
      if (!hit) ok = false;
      else {
        at = lib.find(hit->symbol);
        frame = 1;
      }
    }
    if (!ok) missing.push_back((label.empty() ? "" : label + ":") + path);
  }
  return missing;
}

}  // namespace stage
