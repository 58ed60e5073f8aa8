// Redrawing only what changed: after each change to the tree, the picture that the renderer
// brings up to date equals a fresh draw of the whole tree, pixel for pixel; a frame with no
// change paints nothing, and a small change paints a small part.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/canvas.h"
#include "desktop/surface_fill.h"
#include "desktop/offscreen.h"
#include "desktop/renderer.h"
#include "stage/clip.h"
#include "stage/runtime.h"

namespace {

std::shared_ptr<stage::Shape> shape(const char* name, stage::Rect r, std::uint32_t rgba,
                                    stage::Point at) {
  auto s = std::make_shared<stage::Shape>();
  s->setName(name);
  s->fills().push_back({r, {}, rgba});
  s->setPos(at.x, at.y);
  return s;
}

// Counts the pixels where two targets of one size differ, in some channel by more than `by`.
long long differing(SDL_Surface* a, SDL_Surface* b, int by = 0) {
  long long n = 0;
  for (int y = 0; y < a->h; ++y) {
    auto* pa = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
    auto* pb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      bool apart = false;
      for (int ch = 0; ch < 32; ch += 8) apart |= std::abs(int(pa[x] >> ch & 0xFF) - int(pb[x] >> ch & 0xFF)) > by;
      n += apart;
    }
  }
  return n;
}

// A room-like stage: a full-screen backdrop, a named group with a box and a label, a see-through
// cover, a rotated bar, a code-drawn line, a glowing icon, a text field and a panel.
class Redraw : public testing::Test {
 public:
  stage::Runtime rt;
  stage::Stage& st = rt.stage();
  std::shared_ptr<stage::Clip> group = std::make_shared<stage::Clip>();
  std::shared_ptr<stage::Shape> icon, cover, bar, panel, drawerInPanel;
  std::shared_ptr<stage::TextField> counter = std::make_shared<stage::TextField>();
  std::shared_ptr<stage::Clip> pen = std::make_shared<stage::Clip>();

  void SetUp() override {
    st.stageWidth = 320;
    st.stageHeight = 200;
    st.color = 0x102030;
    st.addChild(shape("", {0, 0, 320, 200}, 0x404040FF, {0, 0}));
    group->setName("drawer");
    group->setPos(20.5, 30.25);
    group->addChild(shape("", {0, 0, 60, 40}, 0x00000000, {0, 0}));
    st.addChild(group);
    icon = shape("", {0, 0, 20, 20}, 0x0000FFFF, {200, 100});
    icon->filters.push_back(stage::Glow{0xFFFFFF, 1, 6, 6, 2, 1});
    st.addChild(icon);
    bar = shape("", {0, 0, 60, 10}, 0xFFFF00FF, {150, 20});
    bar->setRotation(30);
    st.addChild(bar);
    pen->graphics().lineStyle(5, 0x00FF00);
    pen->graphics().moveTo(30, 150);
    pen->graphics().lineTo(120, 170);
    st.addChild(pen);
    counter->box = {0, 0, 60, 30};
    counter->size = 20;
    counter->setText("12");
    counter->setPos(240, 150);
    st.addChild(counter);
    cover = shape("cover", {0, 0, 320, 200}, 0x00000060, {0, 0});
    cover->setVisible(false);
    st.addChild(cover);
    panel = shape("", {0, 0, 140, 100}, 0xC08040FF, {90, 50});
    panel->setVisible(false);
    st.addChild(panel);
    drawerInPanel = shape("", {0, 0, 70, 60}, 0x306090FF, {120.5, 70});
    drawerInPanel->setVisible(false);
    st.addChild(drawerInPanel);
  }

  // Draws the stage as it stands into a target of its own, of the target's size, from nothing.
  long long differenceFromFreshDraw(SDL_Surface* target) {
    desktop::Offscreen fresh(target->w, target->h);
    EXPECT_TRUE(fresh.ok());
    desktop::Renderer r(fresh.renderer(), fresh.surface());
    r.draw(st, desktop::ExactFit::of(target->w, target->h, st.stageWidth, st.stageHeight));
    SDL_RenderPresent(fresh.renderer());
    return differing(target, fresh.surface());
  }
  long long differenceFromFreshDraw(desktop::Offscreen& target) { return differenceFromFreshDraw(target.surface()); }

  // The changes each test below makes in turn.
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  std::vector<Change> changes() {
    return {
        {"a group moved by a fraction of a pixel", [&] { group->setX(21.75); }},
        {"a fill changed colour", [&] { icon->fills()[0].rgba = 0xFF00FFFF; }},
        {"a glow taken off", [&] { icon->filters.clear(); }},
        {"a bar turned", [&] { bar->setRotation(75); }},
        {"a line drawn on", [&] { pen->graphics().lineTo(200, 120); }},
        {"a counter counted", [&] { counter->setText("13"); }},
        {"a counter moved by a fraction of a pixel", [&] { counter->setPos(240.4, 150.6); }},
        {"a counter's text cut by its box", [&] { counter->setText("1234567"); }},
        {"a counter scaled, its text no longer a pixel to a pixel", [&] { counter->setScaleX(1.5); }},
        {"a see-through cover shown", [&] { cover->setVisible(true); }},
        {"a panel shown over it", [&] { panel->setVisible(true); }},
        {"a drawer shown inside the panel", [&] { drawerInPanel->setVisible(true); }},
        {"the group faded under the cover", [&] { group->setAlpha(0.4); }},
        {"the panel and the cover hidden", [&] { panel->setVisible(false), cover->setVisible(false); }},
        {"two objects swapped in depth", [&] { st.addChildAt(bar, st.indexOf(icon.get())); }},
        {"an object added on top", [&] { st.addChild(shape("late", {0, 0, 30, 30}, 0x80FF80FF, {10, 10})); }},
        {"an object taken away", [&] { st.removeChild(*icon); }},
        {"the group's caption set", [&] { group->caption = "open drawer"; }},
    };
  }
};

TEST_F(Redraw, AfterEachChangeEqualsAFreshDraw) {
  desktop::Offscreen target(320, 200);
  ASSERT_TRUE(target.ok());
  desktop::Renderer renderer(target.renderer(), target.surface());
  EXPECT_TRUE(renderer.draw(st, desktop::ExactFit{}));
  for (const Change& c : changes()) {
    c.apply();
    EXPECT_TRUE(renderer.draw(st, desktop::ExactFit{})) << c.what;
    SDL_RenderPresent(target.renderer());
    EXPECT_EQ(differenceFromFreshDraw(target), 0) << c.what;
  }
}

// The window's canvas on a software window renderer (which keeps its pixels, so that only the
// areas that changed are shown again), in a window's own pixel format, w x h pixels: after each
// change the window holds a fresh draw at its size, pixel for pixel.
void expectWindowFollowsChanges(Redraw& t, int w, int h) {
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(window, nullptr);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(window);
  ASSERT_NE(r, nullptr);
  auto shown = [&] {
    SDL_Surface* as = SDL_ConvertSurfaceFormat(window, SDL_PIXELFORMAT_RGBA32, 0);
    long long n = t.differenceFromFreshDraw(as);
    SDL_FreeSurface(as);
    return n;
  };
  {
    desktop::Canvas canvas(r);
    EXPECT_TRUE(canvas.paint(t.st));
    canvas.present(true);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(canvas.paint(t.st)) << "nothing changed";
    for (const auto& c : t.changes()) {
      c.apply();
      EXPECT_TRUE(canvas.paint(t.st)) << c.what;
      canvas.present(false);
      EXPECT_EQ(shown(), 0) << c.what;
    }
    canvas.lost();  // the window's textures gone: all of it uploaded and shown again
    SDL_FillRect(window, nullptr, 0);
    EXPECT_TRUE(canvas.paint(t.st));
    canvas.present(false);
    EXPECT_EQ(shown(), 0) << "after the textures were lost";
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(window);
}

TEST_F(Redraw, TheWindowShowsAfterEachChangeAFreshDraw) { expectWindowFollowsChanges(*this, 320, 200); }
TEST_F(Redraw, AStretchedWindowShowsAfterEachChangeAFreshDrawAtItsSize) {
  expectWindowFollowsChanges(*this, 517, 283);
}

TEST_F(Redraw, PaintsNothingWithoutAChangeAndLittleForASmallOne) {
  desktop::Offscreen target(320, 200);
  ASSERT_TRUE(target.ok());
  desktop::Renderer renderer(target.renderer(), target.surface());
  EXPECT_TRUE(renderer.draw(st, desktop::ExactFit{}));
  EXPECT_EQ(renderer.painted().pixels, 320 * 200);
  EXPECT_FALSE(renderer.draw(st, desktop::ExactFit{}));
  EXPECT_EQ(renderer.painted().pixels, 0);

  counter->setText("99");
  EXPECT_TRUE(renderer.draw(st, desktop::ExactFit{}));
  EXPECT_GT(renderer.painted().pixels, 0);
  EXPECT_LT(renderer.painted().pixels, 60 * 30 * 2) << "about the counter's box";

  renderer.invalidate();
  EXPECT_TRUE(renderer.draw(st, desktop::ExactFit{}));
  EXPECT_EQ(renderer.painted().pixels, 320 * 200);
}

// Writing fills and text straight into a software target gives the pixels that the software
// renderer paints for them on its own: the same places, the text's edges rounded apart by one at
// most (its textured triangles round the blend otherwise).
TEST_F(Redraw, DirectPaintingEqualsTheSoftwareRenderers) {
  cover->setVisible(true);
  panel->setVisible(true);
  counter->setPos(240.6, 150.7);  // the text a pixel to a pixel, from a fraction of a pixel
  group->caption = "open drawer";
  desktop::Offscreen direct(320, 200), through(320, 200);
  ASSERT_TRUE(direct.ok() && through.ok());
  desktop::Renderer a(direct.renderer(), direct.surface()), b(through.renderer());
  a.draw(st, desktop::ExactFit{});
  b.draw(st, desktop::ExactFit{});
  SDL_RenderPresent(direct.renderer());
  SDL_RenderPresent(through.renderer());
  EXPECT_EQ(differing(direct.surface(), through.surface(), 1), 0);
}

// A fill is painted only where no large opaque fill above it covers it.
TEST_F(Redraw, LayersHiddenUnderAnOpaquePanelAreNotPainted) {
  desktop::Offscreen target(320, 200);
  ASSERT_TRUE(target.ok());
  desktop::Renderer renderer(target.renderer(), target.surface());
  cover->setVisible(true);
  EXPECT_TRUE(renderer.draw(st, desktop::ExactFit{}));
  EXPECT_EQ(renderer.painted().blended, 320 * 200) << "the cover alone is see-through";

  panel->setVisible(true);
  renderer.invalidate();
  EXPECT_TRUE(renderer.draw(st, desktop::ExactFit{}));
  EXPECT_EQ(renderer.painted().blended, 320 * 200 - 140 * 100) << "the cover but where the panel hides it";
  // The backdrop too; what is filled beyond the screen's worth are the small shapes.
  EXPECT_LT(renderer.painted().filled, 320 * 200 + 140 * 100);
  SDL_RenderPresent(target.renderer());
  EXPECT_EQ(differenceFromFreshDraw(target), 0);
}

// Blending a see-through fill straight into the target gives the software renderer's pixels.
TEST(BlendFill, MatchesTheSoftwareRenderer) {
  const SDL_Color colours[] = {{0, 0, 0, 112}, {32, 32, 32, 240}, {255, 128, 7, 1}, {9, 200, 255, 254}};
  for (const SDL_Color& c : colours) {
    desktop::Offscreen ours(67, 9), theirs(67, 9);
    ASSERT_TRUE(ours.ok() && theirs.ok());
    for (desktop::Offscreen* t : {&ours, &theirs}) {  // a background of every shade
      auto* px = static_cast<Uint32*>(t->surface()->pixels);
      for (int i = 0; i < 67 * 9; ++i) px[i] = 0xFF000000u | (i * 2654435761u >> 8);
    }
    const SDL_Rect r{3, 1, 61, 7};
    ASSERT_TRUE(desktop::blendFill(ours.surface(), r, c));
    SDL_SetRenderDrawBlendMode(theirs.renderer(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(theirs.renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(theirs.renderer(), &r);
    SDL_RenderPresent(theirs.renderer());
    EXPECT_EQ(differing(ours.surface(), theirs.surface()), 0) << "alpha " << int(c.a);
  }
}

// Text through its coverage gives the pixels of the software renderer's copy of white text,
// tinted and faded. (Plain white at full alpha it copies with a blend of its own that rounds
// differently, so no ink here is both.)
TEST(MaskFill, MatchesTheSoftwareRenderersCopyOfText) {
  const SDL_Color inks[] = {{255, 255, 255, 254}, {0, 0, 0, 255}, {250, 40, 90, 200}, {9, 200, 255, 1}};
  constexpr int w = 37, h = 5;
  std::vector<Uint8> coverage(w * h);
  for (int i = 0; i < w * h; ++i) coverage[i] = static_cast<Uint8>(i % 3 == 0 ? 0 : i % 7 == 0 ? 255 : i * 97);
  SDL_Surface* glyphs = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(glyphs, nullptr);
  for (int i = 0; i < w * h; ++i)
    static_cast<Uint32*>(glyphs->pixels)[(i / w) * glyphs->pitch / 4 + i % w] = Uint32{coverage[i]} << 24 | 0xFFFFFF;
  for (const SDL_Color& c : inks) {
    desktop::Offscreen ours(45, 9), theirs(45, 9);
    ASSERT_TRUE(ours.ok() && theirs.ok());
    for (desktop::Offscreen* t : {&ours, &theirs}) {
      auto* px = static_cast<Uint32*>(t->surface()->pixels);
      for (int i = 0; i < 45 * 9; ++i) px[i] = 0xFF000000u | (i * 2654435761u >> 8);
    }
    const SDL_Rect r{5, 2, w, h};
    ASSERT_TRUE(desktop::maskFill(ours.surface(), r, coverage.data(), w, c));
    SDL_Texture* tex = SDL_CreateTextureFromSurface(theirs.renderer(), glyphs);
    ASSERT_NE(tex, nullptr);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_RenderCopy(theirs.renderer(), tex, nullptr, &r);
    SDL_RenderPresent(theirs.renderer());
    SDL_DestroyTexture(tex);
    EXPECT_EQ(differing(ours.surface(), theirs.surface()), 0)
        << "ink " << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a);
  }
  SDL_FreeSurface(glyphs);
}

// An opaque triangle filled straight into the target covers the software renderer's pixels for
// it: fractions, negative and far coordinates, either winding, edges along rows and columns,
// slivers and a clip that cuts it. Beyond the coordinates it takes, it paints nothing.
TEST(TriangleFill, MatchesTheSoftwareRenderer) {
  struct Case {
    const char* what;
    SDL_FPoint a, b, c;
  };
  const Case cases[] = {
      {"clockwise", {3.5f, 2.25f}, {70.9f, 10.1f}, {20.2f, 44.8f}},
      {"anticlockwise", {3.5f, 2.25f}, {20.2f, 44.8f}, {70.9f, 10.1f}},
      {"a flat top and an upright side", {10, 5}, {60, 5}, {10, 40}},
      {"a flat bottom", {30, 3}, {55, 45}, {5, 45}},
      {"a sliver", {0.5f, 0.5f}, {79.5f, 3}, {79.5f, 3.6f}},
      {"reaching past the target on every side", {-40.7f, -12.3f}, {130, 20}, {30, 90}},
      {"far outside", {-7999, -7999}, {7999, -7999}, {0, 7999}},
      {"a point", {12, 12}, {12, 12}, {12, 12}},
      {"along a line", {1, 1}, {20, 20}, {40, 40}},
  };
  const SDL_Rect clips[] = {{0, 0, 80, 48}, {9, 7, 33, 21}};
  const SDL_Color ink{200, 10, 30, 255};
  for (const Case& k : cases)
    for (const SDL_Rect& clip : clips) {
      desktop::Offscreen ours(80, 48), theirs(80, 48);
      ASSERT_TRUE(ours.ok() && theirs.ok());
      SDL_Vertex v[3];
      const SDL_FPoint at[3] = {k.a, k.b, k.c};
      for (int i = 0; i < 3; ++i) v[i] = {at[i], ink, {0, 0}};
      ASSERT_TRUE(desktop::triangleFill(ours.surface(), clip, v, ink)) << k.what;
      SDL_RenderSetClipRect(theirs.renderer(), &clip);
      SDL_SetRenderDrawBlendMode(theirs.renderer(), SDL_BLENDMODE_NONE);
      SDL_RenderGeometry(theirs.renderer(), nullptr, v, 3, nullptr, 0);
      SDL_RenderPresent(theirs.renderer());
      EXPECT_EQ(differing(ours.surface(), theirs.surface()), 0) << k.what << ", clip " << clip.w << "x" << clip.h;
    }
  desktop::Offscreen t(80, 48);
  ASSERT_TRUE(t.ok());
  SDL_Vertex far[3] = {{{-9000, 0}, ink, {0, 0}}, {{40, 40}, ink, {0, 0}}, {{40, 0}, ink, {0, 0}}};
  EXPECT_FALSE(desktop::triangleFill(t.surface(), {0, 0, 80, 48}, far, ink));
  long long touched = 0;
  for (int i = 0; i < 80 * 48; ++i) touched += static_cast<const Uint32*>(t.surface()->pixels)[i] != 0;
  EXPECT_EQ(touched, 0);
}

}  // namespace
