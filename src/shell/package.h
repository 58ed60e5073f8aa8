// Level packages: downloaded levels 11 to 19. A package is an art document whose root symbol
// is the level's clip, plus declarative actions on frames and on taps of named children, from
// a closed set; it carries no code. Unknown or malformed actions refuse the whole package.
//
//   "package": { "level": 12, "root": "level12",
//     "actions": { "<symbol>": { "frames": { "1": ["stop"] },
//                                "taps": { "exit_btn": ["hideOptions", "scoreFunc", "incFunc",
//                                          { "after": 400, "do": [{ "page": "escapepage" }] }] } } } }
//
// Actions: "stop", "play", {"gotoAndStop": frame or label}, {"gotoAndPlay": frame or label},
// "scoreFunc" and "incFunc" (the package's own level), "interAdFun", "hideOptions",
// "showOphide", "hideOphide", {"page": "escapepage" | "levelpage"}, {"after": ms, "do": [...]}
// with ms from 1 to 60000.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/services.h"
#include "stage/art.h"
#include "stage/clip.h"
#include "stage/scheduler.h"

namespace shell {

class Mainclass;

inline constexpr std::size_t kMaxPackageBytes = 4u << 20;  // larger downloads are refused
inline constexpr stage::Ms kMinActionDelay = 1;  // 0 would let delayed jumps spin in one instant
inline constexpr stage::Ms kMaxActionDelay = 60000;
inline constexpr int kMaxActionNesting = 4;
// Frames whose actions jump to each other would recurse without end, and delayed jumps could
// multiply: showings nested deeper than this run no actions, and a clip holds at most this many
// delayed action lists at once (further ones are dropped).
inline constexpr int kMaxNestedShowings = 32;
inline constexpr int kMaxPendingDelays = 64;
// Jumps that fan out (two jumps in each frame's list) would still do exponential work within
// those limits: a shown package runs at most this many actions and showings at one instant of
// the clock, and once it has spent them it is stopped: it runs no action again.
inline constexpr int kMaxActionsPerInstant = 10000;

class PackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Action {
  enum class Op {
    Stop, Play, GotoAndStop, GotoAndPlay, ScoreFunc, IncFunc, InterAd, HideOptions, ShowOphide,
    HideOphide, Page, After
  };
  Op op = Op::Stop;
  int frame = 0;           // GotoAndStop / GotoAndPlay by number (0: by label)
  std::string text;        // the label, or the page of Page
  stage::Ms delay = 0;     // After
  std::vector<Action> then;  // After
};
using Actions = std::vector<Action>;

struct ClipActions {
  std::map<int, Actions> frames;
  std::vector<std::pair<std::string, Actions>> taps;  // by child name or dotted path
};

struct Package {
  int level = 0;
  std::string root;
  std::shared_ptr<const stage::Library> lib;
  std::map<std::string, std::shared_ptr<const ClipActions>, std::less<>> actions;  // by symbol
};

// Parses package bytes for level `lev`; throws PackageError saying what is wrong.
std::shared_ptr<const Package> parsePackage(std::string_view bytes, int lev);

// Makes the package's root clip (its first frame's scripts run when it is added).
stage::ObjPtr instantiatePackage(const std::shared_ptr<const Package>& pkg);

// The actions one instance of a package has spent at the present instant; shared by all its
// clips.
struct PackageBudget {
  stage::Ms at = -1;
  int spent = 0;
  bool stopped = false;
};

// A clip of a package: runs a frame's actions on every showing of it, and a tap's actions when
// a click lands on that child (or inside it).
class PackageClip : public stage::Clip {
 public:
  PackageClip(std::shared_ptr<const ClipActions> actions, int level,
              std::shared_ptr<PackageBudget> budget)
      : actions_(std::move(actions)), level_(level), budget_(std::move(budget)) {}
  int level() const { return level_; }

 protected:
  void created() override;

 private:
  std::shared_ptr<const ClipActions> actions_;
  int level_;
  std::shared_ptr<PackageBudget> budget_;
  int pendingDelays_ = 0;
  void showFrame(int frame);
  void tapped(const stage::Event& e);
  bool spend();
  void run(const Actions& list);
  void runOne(const Action& a);
};

// The download road of the level host: fetch, check the digest, parse, show, start the clock.
// A completion that arrives after the host was left or another level was requested is dropped.
class PackageHost {
 public:
  explicit PackageHost(Mainclass& shell) : shell_(shell) {}
  ~PackageHost();
  void request(int lev, const std::string& url, std::string_view digest);
  void cancel();  // drops the pending download, if any
  bool pending() const { return request_ != 0; }

 private:
  Mainclass& shell_;
  device::RequestId request_ = 0;
  std::uint64_t token_ = 0;
  void arrived(std::uint64_t token, int lev, const std::string& url, std::string digest,
               const device::Reply& r);
};

// The build's digest of level n's package (11 to 19; empty otherwise).
std::string_view packageDigest(int n);

}  // namespace shell
