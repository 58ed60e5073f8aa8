#include "fixture.h"

#include "engine/toolkit/classes.h"
#include "engine/toolkit/object_clip.h"

namespace enginetest {

namespace {
// One class for several symbols, told apart by its constructor's arguments.
struct Tagged : engine::ObjectClip {
  Tagged(std::string tag, int n) : tag(std::move(tag)), n(n) {}
  std::string tag;
  int n;
};
}  // namespace

// A registration table binds each symbol of the library to its class, made with the row's
// arguments; each instance is made afresh.
TEST_F(Tiny, ARegistrationTableMakesEachSymbolWithItsRowsArguments) {
  engine::registerRows(rt.classes(), "tiny",
                       {{"lamp", engine::make<Tagged>(std::string("lamp"), 1)},
                        {"box", engine::make<Tagged>(std::string("box"), 2)}});
  EXPECT_TRUE(rt.classes().has("tiny", "lamp"));
  EXPECT_FALSE(rt.classes().has("other", "lamp"));
  go("zoom4");
  auto* lamp = dynamic_cast<Tagged*>(at("lamp"));
  auto* box = dynamic_cast<Tagged*>(at("box"));
  ASSERT_NE(lamp, nullptr);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(lamp->tag, "lamp");
  EXPECT_EQ(lamp->n, 1);
  EXPECT_EQ(box->tag, "box");
  EXPECT_EQ(box->n, 2);
  EXPECT_NE(at("box.hitstobj4"), nullptr);  // the art's children are the instance's
  auto again = rt.create("lamp");
  EXPECT_NE(again.get(), lamp);
  EXPECT_EQ(dynamic_cast<Tagged*>(again.get())->tag, "lamp");
}

}  // namespace enginetest
