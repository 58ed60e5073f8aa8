/*
 * Loads each sound at its first request, keeps it by id until destruction and plays it through the
 * mixer. The constructor settles whether there is a device; without one, play and stop requests
 * return at once.
 */
#include "sdl_audio.h"

#include <SDL.h>

#include <climits>
#include <iostream>

namespace desktop {

namespace {
constexpr int kChannels = 16;
}

// Compared as a long before the cast, so a large count cannot wrap: 0 gives 1, 3 gives 3,
// 2147483647 gives -1.
int mixerLoops(long loops) {
  if (loops >= INT_MAX) return -1;
  return loops < 1 ? 1 : static_cast<int>(loops);
}

SdlAudio::SdlAudio(Resolver resolve) : resolve_(std::move(resolve)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    report(std::string("no sound: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    report(std::string("no sound: ") + Mix_GetError());
    // Undone here because the destructor does nothing while open_ is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [id, m] : music_)
    if (m) Mix_FreeMusic(m);
  for (auto& [id, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  // Music and chunks have to be freed while the mixer is still open, so closing comes after both
  // loops.
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::report(const std::string& what) { std::cerr << "escape: " << what << "\n"; }

std::optional<std::string> SdlAudio::path(const std::string& soundId) {
  // An empty resolver counts as naming no file.
  auto p = resolve_ ? resolve_(soundId) : std::nullopt;
  if (!p) report("no sound file is named for \"" + soundId + "\"");
  return p;
}

void SdlAudio::playMusic(const std::string& soundId, long loops) {
  if (!open_) return;
  auto it = music_.find(soundId);
  if (it == music_.end()) {
    Mix_Music* m = nullptr;
    if (auto p = path(soundId)) {
      m = Mix_LoadMUS(p->c_str());
      if (!m) report("cannot play " + *p + ": " + Mix_GetError());
    }
    // A failed load is stored as null too, so later requests find the entry and neither retry nor
    // report again.
    it = music_.emplace(soundId, m).first;
  }
  if (!it->second) return;
  // One music channel: whatever plays stops, and the loop starts again from its start.
  Mix_HaltMusic();
  if (Mix_PlayMusic(it->second, mixerLoops(loops)) != 0) report(std::string("music: ") + Mix_GetError());
}

void SdlAudio::playSound(const std::string& soundId) {
  if (!open_) return;
  auto it = chunks_.find(soundId);
  if (it == chunks_.end()) {
    Mix_Chunk* c = nullptr;
    if (auto p = path(soundId)) {
      c = Mix_LoadWAV(p->c_str());
      if (!c) report("cannot play " + *p + ": " + Mix_GetError());
    }
    it = chunks_.emplace(soundId, c).first;
  }
  // No free channel means the sound is skipped, as a busy mixer would.
  if (it->second) Mix_PlayChannel(-1, it->second, 0);
}

// Loaded sounds stay in their maps, so playing one again needs no reload.
void SdlAudio::stopAll() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

bool SdlAudio::musicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }

// Channel -1 asks for the number of busy channels; music is not counted among them.
int SdlAudio::soundsPlaying() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace desktop
