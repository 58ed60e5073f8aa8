#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "desktop/desktop.h"
#include "desktop/renderer.h"
#include "stage/clip.h"

namespace {

namespace fs = std::filesystem;
using stage::Point;

struct Rgb {
  int r, g, b;
};

std::shared_ptr<stage::Shape> shape(const char* name, stage::Rect r, std::uint32_t rgba,
                                    Point at = {}) {
  auto s = std::make_shared<stage::Shape>();
  s->setName(name);
  s->fills().push_back({r, {}, rgba});
  s->setPos(at.x, at.y);
  return s;
}

// A small stage: fills, a named box with no art of its own, a hidden fill, a half-transparent
// group, a rotated and a scaled bar, a concave polygon, a code-drawn line, a glow and a text.
class Screenshot : public testing::Test {
 protected:
  stage::Runtime rt;
  fs::path png = fs::temp_directory_path() / ("desktop_shot_" + std::to_string(::getpid()) + ".png");
  SDL_Surface* shot = nullptr;

  void SetUp() override {
    auto& st = rt.stage();
    st.stageWidth = 320;
    st.stageHeight = 200;
    st.color = 0x000000;
    st.addChild(shape("red", {0, 0, 40, 30}, 0xFF0000FF, {10, 10}));

    // Named, no fills of its own: its child gives it bounds, but the child's fill is clear.
    auto door = std::make_shared<stage::Clip>();
    door->setName("door");
    door->setSymbolName("doorSym");
    door->setPos(60, 10);
    door->addChild(shape("", {0, 0, 60, 40}, 0x00000000));
    st.addChild(door);

    auto hidden = shape("hidden", {0, 0, 30, 30}, 0x00FF00FF, {130, 10});
    hidden->setVisible(false);
    st.addChild(hidden);

    // Alpha multiplies down: a full blue child in a half-transparent group over red.
    st.addChild(shape("under", {0, 0, 30, 30}, 0xFF0000FF, {170, 10}));
    auto group = std::make_shared<stage::Clip>();
    group->setPos(170, 10);
    group->setAlpha(0.5);
    group->addChild(shape("", {0, 0, 30, 30}, 0x0000FFFF));
    st.addChild(group);

    // A bar 60 long and 10 thick, turned a quarter clockwise about its left end.
    auto bar = shape("", {0, 0, 60, 10}, 0xFFFF00FF, {230, 10});
    bar->setRotation(90);
    st.addChild(bar);
    auto wide = shape("", {0, 0, 10, 10}, 0x00FFFFFF, {10, 60});
    wide->setScaleX(4);
    st.addChild(wide);

    // An L: the notch at its top right must stay empty.
    auto ell = std::make_shared<stage::Shape>();
    ell->fills().push_back({{}, {{0, 0}, {10, 0}, {10, 30}, {40, 30}, {40, 40}, {0, 40}}, 0xFF00FFFF});
    ell->setPos(10, 90);
    st.addChild(ell);

    auto pen = std::make_shared<stage::Clip>();
    pen->graphics().lineStyle(8, 0x00FF00);
    pen->graphics().moveTo(70, 150);
    pen->graphics().lineTo(170, 150);
    st.addChild(pen);

    auto glowing = shape("", {0, 0, 20, 20}, 0x0000FFFF, {200, 100});
    glowing->filters.push_back(stage::Glow{0xFFFFFF, 1, 6, 6, 2, 1});
    st.addChild(glowing);

    auto txt = std::make_shared<stage::TextField>();
    txt->box = {0, 0, 80, 40};
    txt->size = 30;
    txt->setText("88");
    txt->setPos(230, 140);
    st.addChild(txt);

    ASSERT_TRUE(desktop::saveScreenshot(rt, png.string()));
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(shot, nullptr);
  }
  void TearDown() override {
    if (shot) SDL_FreeSurface(shot);
    fs::remove(png);
  }

  Rgb at(int x, int y) const {
    auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
};

TEST_F(Screenshot, DrawsEachObjectWhereAndHowTheTreeSays) {
  std::uint32_t door = desktop::placeholderColour("doorSym");
  struct Case {
    const char* what;
    int x, y;
    Rgb want;
  };
  const Case cases[] = {
      {"a fill in its colour", 30, 25, {255, 0, 0}},
      {"around the fill: the stage", 55, 5, {0, 0, 0}},
      {"a named box in its symbol's colour", 63, 13,
       {int(door >> 24), int(door >> 16 & 0xFF), int(door >> 8 & 0xFF)}},
      {"a hidden object: nothing", 145, 25, {0, 0, 0}},
      {"half-transparent blue over red", 185, 25, {128, 0, 128}},
      {"the rotated bar hangs down", 225, 60, {255, 255, 0}},
      {"where the bar lay unrotated: nothing", 260, 15, {0, 0, 0}},
      {"the scaled square reaches x=50", 45, 65, {0, 255, 255}},
      {"past the scaled square", 55, 65, {0, 0, 0}},
      {"the L's upright", 15, 100, {255, 0, 255}},
      {"the L's foot", 45, 125, {255, 0, 255}},
      {"the L's notch stays empty", 35, 100, {0, 0, 0}},
      {"a line of width 8 on its axis", 120, 153, {0, 255, 0}},
      {"beyond the line's half width", 120, 157, {0, 0, 0}},
      {"a glow outside the object", 198, 110, {255, 255, 255}},
      {"the glowing object itself", 210, 110, {0, 0, 255}},
  };
  for (const auto& c : cases) {
    Rgb got = at(c.x, c.y);
    EXPECT_NEAR(got.r, c.want.r, 3) << c.what;
    EXPECT_NEAR(got.g, c.want.g, 3) << c.what;
    EXPECT_NEAR(got.b, c.want.b, 3) << c.what;
  }
}

TEST_F(Screenshot, HasTheStageSizeAndShowsText) {
  EXPECT_EQ(shot->w, 320);
  EXPECT_EQ(shot->h, 200);
  int lit = 0;
  for (int y = 140; y < 180; ++y)
    for (int x = 230; x < 310; ++x) lit += at(x, y).r > 200;
  EXPECT_GT(lit, 50) << "the text field's digits";
}

// Given a size, the stage stretched over it on each axis, as a window of that size shows it.
TEST_F(Screenshot, TakesTheSizeOfAWindowItIsGiven) {
  ASSERT_TRUE(desktop::saveScreenshot(rt, png.string(), std::pair{640, 300}));
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  SDL_Surface* wide = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->w, 640);
  EXPECT_EQ(wide->h, 300);
  // Each point of the stage's own shot stands at twice its x and 1.5 times its y.
  long long apart = 0;
  for (int y = 2; y < 198; y += 7)
    for (int x = 2; x < 318; x += 7) {
      auto* p = static_cast<const Uint8*>(wide->pixels) + (y * 3 / 2) * wide->pitch + x * 2 * 4;
      Rgb want = at(x, y);
      apart += std::abs(p[0] - want.r) + std::abs(p[1] - want.g) + std::abs(p[2] - want.b) > 30;
    }
  EXPECT_LT(apart, 40) << "of about 1300 points, only those on edges and glyphs differ";
  SDL_FreeSurface(wide);
}

TEST_F(Screenshot, ReportsAPathItCannotWrite) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(desktop::saveScreenshot(rt, "/nonexistent-dir/shot.png"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent-dir/shot.png"), std::string::npos);
}

}  // namespace
