// Rendered text: the size measured without rendering is the size rendered, and trimming the
// cache keeps what the frame before drew, so that unchanged text keeps its image.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "desktop/offscreen.h"
#include "desktop/text_cache.h"

namespace {

TEST(TextCache, MeasuresWhatItRenders) {
  desktop::Offscreen target(16, 16);
  ASSERT_TRUE(target.ok());
  desktop::TextCache cache(target.renderer());
  const char* texts[] = {"window, turning", "a", "Wj", "  spaced  ", "\xC3\x84pfel \xC3\x9F", "two\nlines", "x_y.z"};
  for (int px : {4, 8, 9, 12, 15, 31})
    for (const char* text : texts) {
      int w = -1, h = -1;
      ASSERT_TRUE(cache.measure(text, px, w, h)) << text << " at " << px;
      const desktop::TextImage* img = cache.get(text, px);
      ASSERT_NE(img, nullptr);
      EXPECT_EQ(w, img->w) << text << " at " << px;
      EXPECT_EQ(h, img->h) << text << " at " << px;
    }
  int w = 0, h = 0;
  EXPECT_FALSE(cache.measure("", 12, w, h));
}

TEST(TextCache, TrimKeepsTheImagesOfTheFrameBefore) {
  desktop::Offscreen target(16, 16);
  ASSERT_TRUE(target.ok());
  desktop::TextCache cache(target.renderer());
  const desktop::TextImage* kept = cache.get("kept", 12);
  ASSERT_NE(kept, nullptr);
  const std::uint64_t serial = kept->serial;
  // A counter that changes every frame: many images, each drawn once.
  std::size_t most = 0;
  for (int n = 0; n < 700; ++n) {
    cache.trim();
    ASSERT_EQ(cache.get("kept", 12), kept);
    ASSERT_NE(cache.get(std::to_string(n), 12), nullptr);
    most = std::max(most, cache.size());
  }
  EXPECT_LT(most, 600u) << "what no frame asks for again is let go";
  const desktop::TextImage* again = cache.get("kept", 12);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->serial, serial) << "text drawn in every frame keeps its image";
}

}  // namespace
