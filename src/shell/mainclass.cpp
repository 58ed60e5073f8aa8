/*
 * Sets up the shell that surrounds the levels and runs its title and totals pages. Creation
 * attaches a script to each page, fills in the advert identifiers and package addresses, loads
 * progress and publishes the shell and the current room as named roots. Pages then act as their
 * frames are entered, sharing the level number, the progress record and the current room clip.
 * Other code can read state or trigger actions by name through field and call.
 */
#include "mainclass.h"

#include <charconv>

#include "device/services.h"
#include "shell/config.h"
#include "shell/package.h"
#include "shell/settings.h"
#include "stage/runtime.h"
#include "stage/tweens.h"

namespace shell {

namespace {
// Not an owner: the constructor sets it and the destructor clears it.
Mainclass* gShell = nullptr;

// The level number after `prefix` in a name such as "tId14"; none unless it is 1 to 19.
std::optional<int> levelAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  std::string_view rest = name.substr(prefix.size());
  int n = 0;
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
  // "tId14" gives 14. "tId07" fails on its leading zero, "tId1x" because parsing stops before the
  // end, and "tId20" on the level range. The empty test stands before rest[0], which may not be
  // read on an empty view.
  if (ec != std::errc() || p != rest.data() + rest.size() || rest.empty() || rest[0] == '0' ||
      !validLevel(n))
    return std::nullopt;
  return n;
}
}  // namespace

std::string roomClassName(int lev) { return "level" + std::to_string(lev); }

// bgClip starts as a blank clip, so the "room" root has an object to return before the first level
// is hosted.
Mainclass::Mainclass() : bgClip(std::make_shared<stage::Clip>()) { gShell = this; }

Mainclass::~Mainclass() {
  // If a newer shell has already taken the pointer, destroying the older one must leave it alone.
  if (gShell == this) gShell = nullptr;
}

Mainclass* Mainclass::instance() { return gShell; }

void Mainclass::created() {
  // 1. Page scripts.
  script<&Mainclass::framePreloader>(1, this);
  script<&Mainclass::frameTitle>(3, this);
  script<&Mainclass::frameSelect>(4, this);
  script<&Mainclass::frameHost>(5, this);
  script<&Mainclass::frameComplete>(6, this);
  script<&Mainclass::frameTotals>(7, this);
  script<&Mainclass::frameChecks>(8, this);
  // 2. Advertising identifiers.
  appID = settings::appID;
  bannerID = settings::bannerID;
  fullID = settings::fullID;
  videoID = settings::videoID;
  nativeID.clear();
  // 3. The back key.
  stage::rt().stage().on<&Mainclass::handleKeys>(stage::Ev::KeyDown, *this);
  // 4. The banner, for the whole run.
  if (auto& ads = device::services().ads) ads->showBanner(bannerID);
  // 5.
  stage::hide(child("stopPanel"));
  // 6. Display set-up once on the stage.
  if (onStage())
    initFun2();
  else
    on<&Mainclass::initFun2>(stage::Ev::AddedToStage, *this);
  // 7. Download addresses of levels 11 to 19.
  std::string base = config().levelServer ? *config().levelServer : std::string(settings::levelServer);
  // For n = 14 the address is the base, "/game/", the level folder, "/level14" and the extension.
  // The base should not end in a slash, since one is added here.
  for (int n = kFirstDownloaded; n <= kLevels; ++n)
    URLArray[n] = base + "/game/" + std::string(settings::levelFolder) + "/level" + std::to_string(n) +
                  std::string(settings::packageExt);
  // 8. Progress.
  readStore();

  // frameHost and startFunc use packages_ without a null test, so this has to run before the host
  // page is entered.
  packages_ = std::make_unique<PackageHost>(*this);
  // Both roots read gShell at each lookup instead of capturing this, so they give null once the
  // shell is gone.
  stage::rt().root("shell", [] { return static_cast<stage::DisplayObject*>(gShell); });
  stage::rt().root("room", [] { return gShell ? gShell->bgClip.get() : nullptr; });
}

void Mainclass::initFun2() {
  // Removed first, so putting the shell on the stage again does not repeat the set-up.
  off<&Mainclass::initFun2>(stage::Ev::AddedToStage, *this);
  if (auto& lc = device::services().lifecycle) {
    lc->keepAwake();
    lc->setFullScreenExactFit();
  }
}

void Mainclass::readStore() {
  if (auto& stores = device::services().stores) store_ = stores->open("Keltrum");
  // Without a store progress_ keeps its initial values, and saving and refreshing do nothing, so
  // the game still runs.
  if (store_) readProgress(progress_, *store_);
}

void Mainclass::framePreloader() { stop(); }

void Mainclass::frameTitle() {
  stop();
  if (auto* b = child("play_btn")) b->on<&Mainclass::playfun>(stage::Ev::PointerDown, *this);
  stage::hide(child("stopPanel"));
  // Comes before playMusic, which would otherwise be silenced as soon as it started.
  stopSounds();
  if (!pauseSoundVar) playMusic();
  gamePauseVar = false;
  stage::rt().stage().on<&Mainclass::onActivate>(stage::Ev::Activate, *this);
  stage::rt().stage().on<&Mainclass::onDeactivate>(stage::Ev::Deactivate, *this);
  if (auto* r = child("Rate_mc")) r->on<&Mainclass::ratefun2>(stage::Ev::Click, *this);
  if (auto* t = child("sound1")) t->on<&Mainclass::muteFunc1>(stage::Ev::Click, *this);
}

void Mainclass::playfun() {
  // Level 15 is among the downloaded levels, so with this value startFunc requests a package
  // instead of creating a built-in room.
  lev = 15;
  gotoAndStop(kLevelPage);
}

long long Mainclass::overallScore() const {
  // Summed in long long because 19 int counts, each of which may reach the top of its range, would
  // overflow an int.
  long long sum = 0;
  for (int n = 1; n <= kLevels; ++n) sum += progress_.gameScore[n];
  return sum;
}

long long Mainclass::overallTime() const {
  long long sum = 0;
  for (int n = 1; n <= kLevels; ++n) sum += progress_.timeCount[n];
  return sum;
}

void Mainclass::frameTotals() {
  stop();
  // Pads to at least two digits and does not cut longer numbers. Minutes are not carried into
  // hours: 3725 seconds show as 62:05.
  auto twoDigits = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  long long t = overallTime();
  if (auto* s = childAs<stage::TextField>("totalscore_txt")) s->setText(std::to_string(overallScore()));
  if (auto* s = childAs<stage::TextField>("totaltime_txt"))
    s->setText(twoDigits(t / 60) + ":" + twoDigits(t % 60));
}

void Mainclass::frameChecks() { stop(); }

// Looks up state by name, giving nothing for an unknown one. Plain names are compared first, then
// numbered ones such as "timeCount14". Most numbers are converted to double for the variant.
std::optional<stage::Value> Mainclass::field(std::string_view name) const {
  // Built in place: a moved-from temporary of the variant trips a false warning of GCC 12.
  auto V = [](auto v) { return std::optional<stage::Value>(std::in_place, v); };
  if (name == "lev") return V(static_cast<double>(lev));
  if (name == "selectCnt") return V(progress_.selectCnt);
  if (name == "s") return V(static_cast<double>(s));
  if (name == "score1") return V(static_cast<double>(score1));
  if (name == "pauseSoundVar") return V(pauseSoundVar);
  if (name == "soundVar") return V(soundVar);
  if (name == "gamePauseVar") return V(gamePauseVar);
  if (name == "overallScore") return V(static_cast<double>(overallScore()));
  if (name == "overallTime") return V(static_cast<double>(overallTime()));
  if (name == "bannerID") return V(bannerID);
  if (name == "fullID") return V(fullID);
  if (auto n = levelAfter(name, "gameScore")) return V(static_cast<double>(gameScore(*n)));
  if (auto n = levelAfter(name, "timeCount")) return V(static_cast<double>(timeCount(*n)));
  if (auto n = levelAfter(name, "tId")) return V(static_cast<double>(tId(*n)));
  if (auto n = levelAfter(name, "clockRunning")) return V(clockRunning(*n));
  // levelAfter lets through 1 to 19 only, which keeps this index in range.
  if (auto n = levelAfter(name, "URLArray")) return V(URLArray[*n]);
  return std::nullopt;
}

// The comma runs the action and then yields true, so the result says that the name was known, not
// that the action had an effect. "scoreFunc15" calls scoreFunc(15), while "scoreFunc20" gives
// false.
bool Mainclass::call(std::string_view member) {
  if (member == "incFunc") return incFunc(), true;
  if (member == "interAdFun") return interAdFun(), true;
  if (member == "final_refresh") return final_refresh(), true;
  if (auto n = levelAfter(member, "timerFunc")) return timerFunc(*n), true;
  if (auto n = levelAfter(member, "scoreFunc")) return scoreFunc(*n), true;
  return false;
}

// Searched for on each call and not cached, so the result follows the clips present at that
// moment.
stage::Clip* Mainclass::strip() const { return findAs<stage::Clip>("coml.comlevel"); }

stage::DisplayObject* Mainclass::options() const { return child("options"); }
stage::DisplayObject* Mainclass::ophide() const { return child("ophide"); }

}  // namespace shell
