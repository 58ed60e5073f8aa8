// Sound on SDL2_mixer: one music channel (starting music replaces what plays) and art sounds on
// mixer channels. A sound that cannot be found or decoded plays nothing and is reported once.
#pragma once
#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "device/services.h"

namespace desktop {

class SdlAudio : public device::Audio {
 public:
  // Maps a sound id to its file; nullopt when no art names it.
  using Resolver = std::function<std::optional<std::string>(const std::string& soundId)>;

  explicit SdlAudio(Resolver resolve);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void playMusic(const std::string& soundId, long loops) override;
  void playSound(const std::string& soundId) override;
  void stopAll() override;
  bool musicPlaying() const override;

  bool ready() const { return open_; }  // an audio device was opened
  int soundsPlaying() const;            // busy mixer channels

 private:
  Resolver resolve_;
  bool open_ = false;
  std::map<std::string, Mix_Music*> music_;  // nullptr: failed, already reported
  std::map<std::string, Mix_Chunk*> chunks_;
  std::optional<std::string> path(const std::string& soundId);
  void report(const std::string& what);
};

// The mixer's loop count for a request to play `loops` times: endless (-1) from 2^31-1 on, and
// at least once.
int mixerLoops(long loops);

}  // namespace desktop
