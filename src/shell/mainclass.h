// The game shell: the one object that lives for the whole run. Its timeline's frames are the
// shell's pages; it hosts the current level, keeps one clock and one score per level, stores
// progress, requests adverts, plays the music and answers the back key.
//
// Rooms (levels 1 to 10) and level packages (11 to 19) reach the shell through the members in
// the "room side" section below, via Mainclass::instance().
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/progress.h"
#include "stage/clip.h"
#include "stage/scheduler.h"

namespace device {
class Store;
}

namespace shell {

// Page labels of the shell's timeline.
inline constexpr std::string_view kPlayPage = "playPage";      // frame 3, title
inline constexpr std::string_view kLevelPage = "levelpage";    // frame 4, level select
inline constexpr std::string_view kAddLevel = "addlevel";      // frame 5, level host
inline constexpr std::string_view kEscapePage = "escapepage";  // frame 6, level complete

class PackageHost;

class Mainclass : public stage::Clip {
 public:
  Mainclass();
  ~Mainclass() override;

  // The live shell, or nullptr before it is made and after it is gone.
  static Mainclass* instance();

  // ---- Room side: what rooms, their clips and level packages use ----------------------------

  int lev = 15;  // the current level, 1 to 19

  // The current built-in room; an empty clip until the first built-in level is hosted.
  stage::ObjPtr bgClip;
  // True while `room` is the room the shell holds (a replaced room no longer reaches the shell).
  bool isCurrentRoom(const stage::DisplayObject* room) const { return room && room == bgClip.get(); }

  // The options button and the cover over it; null when the level host is not shown.
  stage::DisplayObject* options() const;
  stage::DisplayObject* ophide() const;

  // Requests an interstitial advert: shows one when ready, else loads one.
  void interAdFun();
  void interAdFunMain();

  // Level N's clock: tId(N) holds the id of its repeating one-second timer (0 for none).
  stage::TimerId tId(int n) const;
  void setTId(int n, stage::TimerId id);  // cancels the timer that tId(n) held first
  void startClock(int n);                 // setTId(n, a 1000 ms repeating timerFunc(n))
  void stopClock(int n);                  // cancels tId(n); harmless when not running
  bool clockRunning(int n) const;
  void timerFunc(int n);  // one tick: timeCount(n) + 1
  void scoreFunc(int n);  // (15-18: incFunc first) stop the clock, score from the time
  void incFunc();         // stores progress and flushes the store
  void final_refresh();   // scores and times taken back from the store

  int timeCount(int n) const;
  int gameScore(int n) const;
  double selectCnt() const { return progress_.selectCnt; }
  static constexpr int score1 = 0;  // nothing writes it

  // Numbered members by built name, as rooms name them: "timerFunc3", "scoreFunc14",
  // "incFunc", "interAdFun", "final_refresh". False when no such member.
  bool call(std::string_view member);

  // Sound state rooms may read.
  bool pauseSoundVar = false;  // true while muted
  bool soundVar = false;       // always equal to pauseSoundVar
  bool gamePauseVar = false;   // true while the app is in the background

  // ---- Shell ------------------------------------------------------------------------------

  // Download address of each downloadable level (entries 11 to 19).
  PerLevel<std::string> URLArray;

  // The background music track: the art's sound of that name.
  std::string bgSound = "bgSound";

  // Advertising identifiers.
  std::string appID, bannerID, fullID, videoID, nativeID;

  int s = 0;  // loop counter of the select's unlock loop

  // Handlers, by the names the pages wire.
  void playfun();
  void levelSelected(stage::Event& e);
  void nextfunction();
  void prevlevelfun();
  void startFunc();
  void nextfunc();
  void optionsFunc();
  void closeOptionsPanel();
  void menuFunc();
  void optionsLevSel();
  void muteFunc();
  void muteFunc1();
  void walkFun();
  void onActivate();
  void onDeactivate();
  void handleKeys(stage::Event& e);
  void yesFunclose1();
  void noFunclose1();
  void rateFun();
  void ratefun2();
  void decorefun();
  void initFun2();

  // Totals shown by frame 7 (wide enough for any stored numbers).
  long long overallScore() const;
  long long overallTime() const;

  // Play-script fields: lev, selectCnt, gameScoreN, timeCountN, tIdN, pauseSoundVar, ...
  std::optional<stage::Value> field(std::string_view name) const override;

  const Progress& progress() const { return progress_; }

 protected:
  void created() override;

 private:
  Progress progress_;
  PerLevel<stage::TimerId> tIds_{};
  std::shared_ptr<device::Store> store_;
  std::unique_ptr<PackageHost> packages_;
  bool clockWasRunning_ = false;  // level clock state when the options panel opened
  int hostVisit_ = 0;             // counts showings of the level host

  void framePreloader();
  void frameTitle();
  void frameSelect();
  void frameHost();
  void frameComplete();
  void frameTotals();
  void frameChecks();
  void readStore();
  void setArrows(int page);
  void slideStrip(int toPage);
  void hostBuiltIn();
  void playMusic();
  void stopSounds();
  void openLink(const std::string& url);
  stage::Clip* strip() const;
};

// The class name of a built-in level's room: "level" followed by the number ("level3").
std::string roomClassName(int lev);

}  // namespace shell
