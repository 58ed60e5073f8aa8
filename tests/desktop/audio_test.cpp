/*
 * Exercises the desktop audio player on SDL's dummy driver, so no sound device is needed. The
 * fixture writes a tone and a broken file to a temporary directory and maps ids to paths, which
 * the player reaches through resolver(). Failures are judged by the text captured from standard
 * error, and a last test checks the loop-count conversion without a player.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "desktop/sdl_audio.h"

namespace {

namespace fs = std::filesystem;

// A short mono 16-bit tone as a WAV file.
void writeTone(const fs::path& p) {
  // Half a second of sound: 4000 samples of two bytes, so 8000 bytes of data.
  const std::uint32_t rate = 8000, n = rate / 2;
  std::ofstream o(p, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  o << "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining header plus 8000
  // of data make 8036.
  u32(36 + n * 2);
  o << "WAVEfmt ";
  u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  o << "data";
  u32(n * 2);
  // A square wave of 40 samples a cycle, which is 200 Hz at this rate.
  for (std::uint32_t i = 0; i < n; ++i) u16(static_cast<std::uint16_t>((i % 40 < 20) ? 3000 : -3000));
}

class Audio : public testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("desktop_audio_" + std::to_string(::getpid()));
  std::map<std::string, std::string> files;

  void SetUp() override {
    // Set before a test constructs its player, since SDL reads the variable when it opens audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::create_directories(dir);
    writeTone(dir / "tone.wav");
    std::ofstream(dir / "broken.wav") << "not a sound at all";
    files = {{"bg", (dir / "tone.wav").string()},
             {"ding", (dir / "tone.wav").string()},
             {"gone", (dir / "missing.wav").string()},
             {"broken", (dir / "broken.wav").string()}};
  }
  void TearDown() override { fs::remove_all(dir); }

  // The lambda holds the fixture's pointer and searches the map at each call. An unknown id gives
  // an empty optional, unlike "gone", which resolves to a path with no file behind it.
  desktop::SdlAudio::Resolver resolver() {
    return [this](const std::string& id) -> std::optional<std::string> {
      auto it = files.find(id);
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
  }
};

TEST_F(Audio, MusicStartedTwiceIsOneLoopOnTheMusicChannel) {
  desktop::SdlAudio audio(resolver());
  ASSERT_TRUE(audio.ready());
  audio.playMusic("bg", 2147483647L);
  audio.playMusic("bg", 2147483647L);
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_EQ(audio.soundsPlaying(), 0) << "music must not take a sound channel";
  audio.playSound("ding");
  EXPECT_EQ(audio.soundsPlaying(), 1);
  audio.stopAll();
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(audio.soundsPlaying(), 0);
}

TEST_F(Audio, AnUnplayableSoundIsReportedOnceAndPlaysNothing) {
  struct Case {
    const char* id;
    const char* inReport;
  };
  // Three ways to fail: no file at the path, a file that is no sound, and an id with no path,
  // where the report must carry the id itself.
  const Case cases[] = {{"gone", "missing.wav"}, {"broken", "broken.wav"}, {"unnamed", "unnamed"}};
  desktop::SdlAudio audio(resolver());
  ASSERT_TRUE(audio.ready());
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
      audio.playMusic(c.id, 1);
      audio.playSound(c.id);
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.musicPlaying()) << c.id;
    EXPECT_EQ(audio.soundsPlaying(), 0) << c.id;
    // Once as music and once as a sound, never again.
    std::size_t first = err.find(c.inReport);
    ASSERT_NE(first, std::string::npos) << c.id << ": " << err;
    std::size_t lines = 0;
    for (char ch : err) lines += ch == '\n';
    EXPECT_LE(lines, 2u) << c.id << ": " << err;
  }
  audio.playMusic("bg", 1);  // the game goes on
  EXPECT_TRUE(audio.musicPlaying());
}

TEST_F(Audio, TheShippedMusicLoopPlaysEndlessly) {
  // Added before the player starts the id; a failure to load it would show up in the captured
  // text.
  files["bgSound"] = ESCAPE_ART_DIR "/audio/bg.ogg";
  desktop::SdlAudio audio(resolver());
  ASSERT_TRUE(audio.ready());
  testing::internal::CaptureStderr();
  audio.playMusic("bgSound", 2147483647L);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(audio.musicPlaying());
}

TEST(MixerLoops, EndlessFromTheLargestCountAndAtLeastOnce) {
  // The largest 32-bit count and anything above it become -1, SDL_mixer's endless loop. One less
  // passes through unchanged, and 0 or a negative count is raised to 1.
  const std::pair<long, int> cases[] = {{2147483647L, -1}, {LONG_MAX, -1}, {2147483646L, 2147483646},
                                        {3, 3}, {1, 1}, {0, 1}, {-4, 1}};
  for (auto [in, want] : cases) EXPECT_EQ(desktop::mixerLoops(in), want) << in;
}

}  // namespace
