/*
 * Turns a downloaded level into a running clip and limits what its actions can do. PackageHost
 * fetches the bytes, checks their digest and hands them to parsePackage, which validates each
 * action against the clip it belongs to before anything is built. instantiatePackage then
 * registers factories for the package's symbols and creates the root. From there PackageClip runs
 * the action lists on frame showings and clicks, driving its own timeline directly and the shell
 * through Mainclass::instance(). The clips made by one instantiation share a budget, so a runaway
 * chain in one of them ends the actions of the whole package.
 */
#include "package.h"

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "shell/mainclass.h"
#include "shell/settings.h"
#include "stage/runtime.h"
#include "stage/trace.h"

namespace shell {

using json = nlohmann::json;

namespace {

// Being noreturn, it lets readAction end in a refusal without returning a value.
[[noreturn]] void refuse(const std::string& what) { throw PackageError(what); }

// A whole decimal number written as a JSON key ("12"), or none.
std::optional<int> keyNumber(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole key must be consumed: "12" gives 12, while "12a" stops at the "a" and gives none. A
  // negative number does parse, so callers check the range themselves.
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// Holds only the actions that take no argument. A bare "gotoAndStop" is therefore refused as
// unknown.
const std::map<std::string, Action::Op, std::less<>>& simpleOps() {
  static const std::map<std::string, Action::Op, std::less<>> ops = {
      {"stop", Action::Op::Stop},           {"play", Action::Op::Play},
      {"scoreFunc", Action::Op::ScoreFunc}, {"incFunc", Action::Op::IncFunc},
      {"interAdFun", Action::Op::InterAd},  {"hideOptions", Action::Op::HideOptions},
      {"showOphide", Action::Op::ShowOphide}, {"hideOphide", Action::Op::HideOphide}};
  return ops;
}

Actions readActions(const json& j, const stage::Symbol& sym, int depth);

// The depth is the number of "after" lists around this action, 0 for an action directly in a
// frame's or tap's list.
Action readAction(const json& j, const stage::Symbol& sym, int depth) {
  Action a;
  if (j.is_string()) {
    auto it = simpleOps().find(j.get<std::string>());
    if (it == simpleOps().end()) refuse("unknown action \"" + j.get<std::string>() + "\"");
    a.op = it->second;
    return a;
  }
  if (!j.is_object() || j.empty()) refuse("an action is neither a name nor an object");
  // Tested ahead of the one-key rule below, because a delayed action is the one form that has two
  // keys.
  if (j.contains("after")) {
    if (j.size() != 2 || !j.contains("do")) refuse("\"after\" takes exactly \"after\" and \"do\"");
    if (!j["after"].is_number_integer()) refuse("\"after\" is not a whole number of ms");
    auto ms = j["after"].get<std::int64_t>();
    if (ms < kMinActionDelay || ms > kMaxActionDelay)
      refuse("\"after\" is outside " + std::to_string(kMinActionDelay) + ".." + std::to_string(kMaxActionDelay));
    // Bounds the recursion between readAction and readActions. With a limit of 4, "after" is
    // accepted at depths 0 to 3, and a fifth one inside those is refused.
    if (depth >= kMaxActionNesting) refuse("actions nest too deep");
    a.op = Action::Op::After;
    a.delay = ms;
    a.then = readActions(j["do"], sym, depth + 1);
    return a;
  }
  if (j.size() != 1) refuse("an action object has more than one key");
  auto only = j.begin();
  const std::string k = only.key();
  const json& v = only.value();
  if (k == "gotoAndStop" || k == "gotoAndPlay") {
    a.op = k == "gotoAndStop" ? Action::Op::GotoAndStop : Action::Op::GotoAndPlay;
    if (v.is_number_integer()) {
      auto f = v.get<std::int64_t>();
      // The range is checked in 64 bits before the cast to int. Refusing 0 also matters to runOne,
      // which reads a frame of 0 as "go by label".
      if (f < 1 || f > sym.frames) refuse(k + " names frame " + std::to_string(f) + " outside the clip");
      a.frame = static_cast<int>(f);
    } else if (v.is_string()) {
      a.text = v.get<std::string>();
      if (!sym.frameOf(a.text)) refuse(k + " names the unknown label \"" + a.text + "\"");
    } else {
      refuse(k + " takes a frame number or a label");
    }
    return a;
  }
  if (k == "page") {
    if (!v.is_string()) refuse("\"page\" takes a page label");
    a.op = Action::Op::Page;
    a.text = v.get<std::string>();
    // This is the only check on the label; runOne passes the text straight to the shell's
    // timeline.
    if (a.text != kEscapePage && a.text != kLevelPage) refuse("a package cannot show page \"" + a.text + "\"");
    return a;
  }
  refuse("unknown action \"" + k + "\"");
}

Actions readActions(const json& j, const stage::Symbol& sym, int depth) {
  if (!j.is_array()) refuse("actions are not a list");
  Actions out;
  for (auto& e : j) out.push_back(readAction(e, sym, depth));
  return out;
}

bool hasChildNamed(const stage::Symbol& sym, std::string_view name) {
  for (auto& p : sym.children)
    if (p.name == name) return true;
  return false;
}

std::shared_ptr<const ClipActions> readClipActions(const json& j, const stage::Symbol& sym) {
  if (!j.is_object()) refuse("the actions of " + sym.name + " are not an object");
  auto ca = std::make_shared<ClipActions>();
  for (auto& [k, v] : j.items()) {
    if (k == "frames") {
      if (!v.is_object()) refuse("frames of " + sym.name + " are not an object");
      for (auto& [fk, fv] : v.items()) {
        auto f = keyNumber(fk);
        if (!f || *f < 1 || *f > sym.frames) refuse(sym.name + " has no frame \"" + fk + "\"");
        ca->frames[*f] = readActions(fv, sym, 0);
      }
    } else if (k == "taps") {
      if (!v.is_object()) refuse("taps of " + sym.name + " are not an object");
      for (auto& [name, tv] : v.items()) {
        // Only the first part of a dotted path is checked: "door.knob" needs a child "door" here,
        // and the rest is looked up when a click comes. A path that starts with a dot has an empty
        // first part and is refused.
        std::string_view first = std::string_view(name).substr(0, name.find('.'));
        if (first.empty() || !hasChildNamed(sym, first))
          refuse(sym.name + " has no child \"" + name + "\" to tap");
        ca->taps.emplace_back(name, readActions(tv, sym, 0));
      }
    } else {
      refuse("unknown key \"" + k + "\" in the actions of " + sym.name);
    }
  }
  return ca;
}

}  // namespace

std::string_view packageDigest(int n) {
  // The table starts at the first downloaded level, so level 11 reads entry 0. Other levels get an
  // empty digest, which arrived refuses.
  if (n < kFirstDownloaded || n > kLevels) return {};
  return settings::packageDigest[static_cast<std::size_t>(n - kFirstDownloaded)];
}

std::shared_ptr<const Package> parsePackage(std::string_view bytes, int lev) {
  if (bytes.size() > kMaxPackageBytes) refuse("the package is larger than allowed");
  auto pkg = std::make_shared<Package>();
  std::string file = "package of level " + std::to_string(lev);
  try {
    // The library's name, such as "package12", becomes the scope under which instantiatePackage
    // registers the factories.
    pkg->lib = stage::Library::parse(bytes, "package" + std::to_string(lev), file);
  } catch (const std::exception& e) {
    refuse(e.what());
  }
  // The same bytes are read a second time, since the library covers the art and this pass the
  // "package" object. With exceptions turned off, bad JSON comes back as a discarded value.
  json doc = json::parse(bytes, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) refuse("the package is not a JSON object");
  if (!doc.contains("package") || !doc["package"].is_object()) refuse("the package has no \"package\" object");
  const json& pj = doc["package"];
  for (auto& [k, v] : pj.items())
    if (k != "level" && k != "root" && k != "actions") refuse("unknown key \"" + k + "\" in \"package\"");
  // A package of level 12 delivered for level 13 stops here. The number is later the one that its
  // clips score under.
  if (!pj.contains("level") || !pj["level"].is_number_integer() || pj["level"].get<std::int64_t>() != lev)
    refuse("the package is not the package of level " + std::to_string(lev));
  pkg->level = lev;
  if (!pj.contains("root") || !pj["root"].is_string()) refuse("the package names no root symbol");
  pkg->root = pj["root"].get<std::string>();
  const stage::Symbol* root = pkg->lib->find(pkg->root);
  if (!root || root->kind != stage::Kind::Clip) refuse("the root \"" + pkg->root + "\" is not a clip of the package");
  if (pj.contains("actions")) {
    if (!pj["actions"].is_object()) refuse("\"actions\" is not an object");
    for (auto& [sname, aj] : pj["actions"].items()) {
      const stage::Symbol* sym = pkg->lib->find(sname);
      if (!sym || sym->kind != stage::Kind::Clip) refuse("actions name \"" + sname + "\", which is no clip");
      // Actions are read against their own symbol, because frame numbers, labels and tap names are
      // valid only for that clip.
      pkg->actions[sname] = readClipActions(aj, *sym);
    }
  }
  return pkg;
}

stage::ObjPtr instantiatePackage(const std::shared_ptr<const Package>& pkg) {
  if (!pkg || !pkg->lib || !stage::hasRuntime()) return nullptr;
  auto& classes = stage::rt().classes();
  // Every symbol of the package is bound in the package's own scope, so that a package makes
  // only its own plain objects, never a class of the game that shares a symbol's name.
  static const auto none = std::make_shared<const ClipActions>();
  // Made once per call and captured by each clip factory below, which is how the clips come to
  // share one count.
  auto budget = std::make_shared<PackageBudget>();
  for (auto& [name, sym] : pkg->lib->symbols) {
    stage::Classes::Factory f;
    switch (sym.kind) {
      case stage::Kind::Clip: {
        auto it = pkg->actions.find(name);
        // A clip without actions gets the shared empty set, so PackageClip can use actions_
        // without a null check.
        auto acts = it == pkg->actions.end() ? none : it->second;
        int level = pkg->level;
        f = [acts, level, budget] { return std::make_shared<PackageClip>(acts, level, budget); };
        break;
      }
      case stage::Kind::Shape: f = [] { return std::make_shared<stage::Shape>(); }; break;
      case stage::Kind::Text: f = [] { return std::make_shared<stage::TextField>(); }; break;
      case stage::Kind::Button: f = [] { return std::make_shared<stage::Button>(); }; break;
      // Skips the registration after the switch; with a break, an empty factory would be
      // registered.
      case stage::Kind::Stage: continue;
    }
    classes.addFactory(name, pkg->lib->name, std::move(f));
  }
  return stage::rt().create(pkg->lib, pkg->root);
}

// --- PackageClip ---------------------------------------------------------------------------

void PackageClip::created() {
  // Scripts only for the frames that have actions: a clip may have many frames.
  for (auto& [f, list] : actions_->frames) script(f, [this, f = f] { showFrame(f); });
  // One handler on the clip serves all its tap targets, and tapped works out which of them was
  // hit.
  if (!actions_->taps.empty())
    on(stage::Ev::Click, stage::HandlerKey{this, actions_.get()}, weak_from_this(),
       [this](stage::Event& e) { tapped(e); });
}

void PackageClip::showFrame(int frame) {
  static int depth = 0;  // showings of package frames now running, one inside another
  // The count is shared by all package clips, because a jump in one can show frames of another.
  // Two frames that jump to each other get 32 nested showings, and the next one runs nothing. This
  // return comes before the increment, so the count stays balanced.
  if (depth >= kMaxNestedShowings || !spend()) return;
  ++depth;
  // Lowers the count on every way out, including an exception from an action.
  struct Leave {
    ~Leave() { --depth; }
  } leave;
  if (auto it = actions_->frames.find(frame); it != actions_->frames.end()) run(it->second);
}

void PackageClip::tapped(const stage::Event& e) {
  for (auto& [path, list] : actions_->taps) {
    // Looked up at each click, since the child may not be there on the present frame.
    const stage::DisplayObject* child = find(path);
    if (!child) continue;
    // Climbs from the clicked object to this clip, so a click on a shape inside "exit_btn" counts
    // as a tap on "exit_btn". The break ends only this climb: if both "door" and "door.knob" are
    // listed, a click on the knob runs both lists.
    for (const stage::DisplayObject* o = e.target; o && o != this; o = o->parent())
      if (o == child) {
        run(list);
        break;
      }
  }
}

bool PackageClip::spend() {
  PackageBudget& b = *budget_;
  // Tested before the reset below, so a stopped package stays stopped when the clock moves on.
  if (b.stopped) return false;
  stage::Ms now = stage::hasRuntime() ? stage::rt().sched().now() : 0;
  if (now != b.at) b = {now, 0, false};
  // A showing costs one and each of its actions another, so a frame with three actions spends 4.
  // The 10000th is still allowed; the next one stops the package.
  if (++b.spent <= kMaxActionsPerInstant) return true;
  b.stopped = true;
  stop();
  if (stage::tracing())
    stage::traceLine("package of level " + std::to_string(level_) + " stopped: more than " +
                     std::to_string(kMaxActionsPerInstant) + " actions at one instant");
  return false;
}

void PackageClip::run(const Actions& list) {
  for (auto& a : list) {
    // Checked before each action, because a jump runs the new frame's list inside this loop and
    // may use up the budget. A jump does not end the list: the actions after it still run.
    if (!spend()) return;
    runOne(a);
  }
}

void PackageClip::runOne(const Action& a) {
  using Op = Action::Op;
  switch (a.op) {
    case Op::Stop: stop(); return;
    case Op::Play: play(); return;
    case Op::GotoAndStop:
      if (a.frame) gotoAndStop(a.frame);
      else gotoAndStop(std::string_view(a.text));
      return;
    case Op::GotoAndPlay:
      if (a.frame) gotoAndPlay(a.frame);
      else gotoAndPlay(std::string_view(a.text));
      return;
    case Op::After: {
      if (pendingDelays_ >= kMaxPendingDelays) return;
      ++pendingDelays_;
      std::weak_ptr<stage::DisplayObject> w = weak_from_this();
      // Points into the action lists that the clip owns through actions_, so it is valid only
      // while the clip lives. The callback therefore locks the weak pointer before using it.
      const Actions* then = &a.then;
      stage::rt().sched().after(a.delay, [w, then] {
        if (auto self = w.lock()) {
          auto* clip = static_cast<PackageClip*>(self.get());
          // Freed before the list runs, so that the list can take the slot for a delay of its own.
          --clip->pendingDelays_;
          clip->run(*then);
        }
      });
      return;
    }
    default: break;
  }
  // The shell's members: only while this package is shown in the level host.
  Mainclass* shell = Mainclass::instance();
  // Delayed lists may come due after the level was left; without this test they could still score
  // or change the page.
  if (!shell || !onStage()) return;
  switch (a.op) {
    case Op::ScoreFunc: shell->scoreFunc(level_); break;
    case Op::IncFunc: shell->incFunc(); break;
    case Op::InterAd: shell->interAdFun(); break;
    case Op::HideOptions: stage::hide(shell->options()); break;
    case Op::ShowOphide: stage::show(shell->ophide()); break;
    case Op::HideOphide: stage::hide(shell->ophide()); break;
    case Op::Page: shell->gotoAndStop(std::string_view(a.text)); break;
    default: break;
  }
}

// --- PackageHost ---------------------------------------------------------------------------

PackageHost::~PackageHost() { cancel(); }

void PackageHost::cancel() {
  // A reply that still comes in for the dropped request carries the old number and is discarded in
  // arrived. If level 12 is requested first and level 13 next, their tokens are 1 and 2, and only
  // 2 matches.
  ++token_;
  if (request_ != 0)
    if (auto& http = device::services().http) http->drop(request_);
  request_ = 0;
}

void PackageHost::request(int lev, const std::string& url, std::string_view digest) {
  cancel();
  auto& http = device::services().http;
  if (!http) return;
  std::uint64_t token = token_;
  std::weak_ptr<stage::DisplayObject> shell = shell_.weak_from_this();
  request_ = http->get(url, [this, shell, token, lev, url, d = std::string(digest)](const device::Reply& r) {
    if (shell.lock()) arrived(token, lev, url, d, r);  // the host lives as long as the shell
  });
}

void PackageHost::arrived(std::uint64_t token, int lev, const std::string& url, std::string digest,
                          const device::Reply& r) {
  if (token != token_) return;
  request_ = 0;
  // A package that fails is said on standard error; the page keeps its loading indicator.
  auto trace = [lev](const std::string& s) {
    if (stage::tracing()) stage::traceLine("package of level " + std::to_string(lev) + " not shown: " + s);
  };
  auto why = [lev, &url, &trace](const std::string& s) {
    std::cerr << "escape: level " << lev << " not loaded from " << url << ": " << s << "\n";
    trace(s);
  };
  // Leaving the page is a normal course of events, so it is only traced and not written to
  // standard error.
  if (shell_.currentLabel() != kAddLevel) return trace("the level host was left");
  if (!r.ok) return why(r.error.empty() ? "the download failed" : r.error);
  if (r.body.size() > kMaxPackageBytes) return why("the download is too large");
  // Comes before parsing, so only bytes that match the build's digest reach the parser. A level
  // without a digest is refused too.
  if (digest.empty() || !device::digestMatches(r.body, digest)) return why("its digest does not match");
  std::shared_ptr<const Package> pkg;
  try {
    pkg = parsePackage(r.body, lev);
  } catch (const std::exception& e) {
    return why(e.what());
  }
  stage::ObjPtr obj = instantiatePackage(pkg);
  auto* host = shell_.childAs<stage::Container>("cont_mc");
  if (!obj || !host) return why("it could not be made");
  stage::hide(shell_.child("loader_mc"));
  // Adding the clip runs its first frame's actions, which may change the page at once; hence the
  // label is read again afterwards.
  host->addChild(obj);
  // A package whose first frame already left the level host gets no clock to count on.
  if (shell_.currentLabel() == kAddLevel) shell_.startClock(lev);
}

}  // namespace shell
