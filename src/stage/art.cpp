#include "art.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>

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
  s.frames = j.value("frames", 1);
  if (s.frames < 1) c.fail("frames must be at least 1");
  if (s.kind != Kind::Clip && s.frames != 1) c.fail("only clips have more than one frame");
  if (j.contains("labels")) {
    std::map<int, std::string> byFrame;
    for (auto& [label, fj] : j.at("labels").items()) {
      int f = fj.get<int>();
      if (f < 1 || f > s.frames) c.fail("label \"" + label + "\" names frame " + std::to_string(f) +
                                        " outside 1.." + std::to_string(s.frames));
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
    for (auto& f : j.at("stops")) {
      int fr = f.get<int>();
      if (fr < 1 || fr > s.frames) c.fail("stop frame " + std::to_string(fr) + " is outside the frames");
      s.stops.insert(fr);
    }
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
        p.first = sp[0].get<int>();
        p.last = sp[1].get<int>();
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

void Library::add(std::string_view text, const std::string& file) {
  Library* lib = this;
  json doc;
  // A key given twice in one object (a symbol or a label defined twice) is refused, not
  // silently overwritten.
  std::vector<std::set<std::string>> keys;
  std::string dup;
  auto cb = [&](int, json::parse_event_t ev, json& parsed) {
    if (ev == json::parse_event_t::object_start) keys.emplace_back();
    else if (ev == json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
    else if (ev == json::parse_event_t::key && !keys.empty() && dup.empty()) {
      auto k = parsed.get<std::string>();
      if (!keys.back().insert(k).second) dup = k;
    }
    return true;
  };
  try {
    doc = json::parse(text, cb);
  } catch (const json::exception& e) {
    throw ArtError(file, "", std::string("is not valid JSON: ") + e.what());
  }
  if (!dup.empty()) throw ArtError(file, "", "defines \"" + dup + "\" twice in one object");
  Ctx c{file, ""};
  if (!doc.is_object()) c.fail("is not a JSON object");
  try {
    if (doc.contains("stage")) {
      auto& st = doc.at("stage");
      StageInfo si;
      si.width = st.value("width", 1280.0);
      si.height = st.value("height", 768.0);
      si.fps = st.value("fps", 25);
      si.color = parseColour(st.value("color", std::string("#000000")), 0xFF) >> 8;
      if (si.width <= 0 || si.height <= 0 || si.fps <= 0 || si.fps > 1000) c.fail("bad stage settings");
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
        for (auto& f : ej.value("stops", std::vector<int>{})) {
          if (f < 1 || f > it->second.frames) c.fail("stop frame " + std::to_string(f) + " is outside the frames");
          it->second.stops.insert(f);
        }
      }
  } catch (const json::exception& e) {
    throw ArtError(file, c.symbol, std::string("has a value of the wrong type: ") + e.what());
  }
}

void Library::check() const {
  const Library* lib = this;
  const std::string& file = this->file;
  // Every placement names a symbol of this library, and no symbol contains itself.
  for (auto& [sname, s] : lib->symbols)
    for (auto& p : s.children)
      if (!lib->find(p.symbol))
        throw ArtError(file, sname, "child " + (p.name.empty() ? p.symbol : p.name) +
                                        " names the unknown symbol \"" + p.symbol + "\"");
  std::map<std::string, int> state;  // 1 visiting, 2 done
  std::function<void(const Symbol&)> visit = [&](const Symbol& s) {
    state[s.name] = 1;
    for (auto& p : s.children) {
      int st = state[p.symbol];
      if (st == 1) throw ArtError(file, s.name, "contains itself through \"" + p.symbol + "\"");
      if (st == 0) visit(*lib->find(p.symbol));
    }
    state[s.name] = 2;
  };
  for (auto& [sname, s] : lib->symbols)
    if (state[sname] == 0) visit(s);
}

namespace {
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ArtError(path, "", "cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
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
