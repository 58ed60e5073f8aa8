// Placeholder labels stay inside their boxes: a label that fits is drawn whole, one too wide is
// drawn smaller, and one that cannot fit even at the smallest size is left out, never cut.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "desktop/desktop.h"
#include "stage/clip.h"

namespace {

namespace fs = std::filesystem;

struct Box {
  const char* what;
  stage::Rect r;
  bool inked;  // some of the label shows
};

TEST(Labels, StayInsideTheirBoxesOrAreLeftOut) {
  const Box boxes[] = {
      {"a roomy box", {10, 10, 200, 40}, true},
      {"a box too narrow for the label at full size", {10, 70, 62, 30}, true},
      {"a box too small for any size", {230, 10, 24, 12}, false},
  };
  stage::Runtime rt;
  auto& st = rt.stage();
  st.stageWidth = 320;
  st.stageHeight = 120;
  st.color = 0x000000;
  for (const Box& b : boxes) {
    auto s = std::make_shared<stage::Shape>();
    s->fills().push_back({{0, 0, b.r.w, b.r.h}, {}, 0x202060FF});
    s->caption = "engine wheel";
    s->setPos(b.r.x, b.r.y);
    st.addChild(s);
  }
  fs::path png = fs::temp_directory_path() / ("desktop_labels_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(desktop::saveScreenshot(rt, png.string()));
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  fs::remove(png);
  ASSERT_NE(shot, nullptr);
  auto red = [&](int x, int y) { return static_cast<const Uint8*>(shot->pixels)[y * shot->pitch + x * 4]; };
  for (const Box& b : boxes) {
    int ink = 0, x0 = static_cast<int>(b.r.x), y0 = static_cast<int>(b.r.y);
    for (int y = y0; y < y0 + static_cast<int>(b.r.h); ++y)
      for (int x = x0; x < x0 + static_cast<int>(b.r.w); ++x) ink += red(x, y) > 0x60;
    EXPECT_EQ(ink > 0, b.inked) << b.what;
    // Around the box: the stage, untouched.
    for (int x = x0 - 4; x < x0 + static_cast<int>(b.r.w) + 4; ++x) {
      EXPECT_EQ(red(x, y0 - 2), 0) << b.what << " above, x " << x;
      EXPECT_EQ(red(x, y0 + static_cast<int>(b.r.h) + 1), 0) << b.what << " below, x " << x;
    }
    for (int y = y0; y < y0 + static_cast<int>(b.r.h); ++y) {
      EXPECT_EQ(red(x0 - 2, y), 0) << b.what << " left, y " << y;
      EXPECT_EQ(red(x0 + static_cast<int>(b.r.w) + 1, y), 0) << b.what << " right, y " << y;
    }
  }
  SDL_FreeSurface(shot);
}

}  // namespace
