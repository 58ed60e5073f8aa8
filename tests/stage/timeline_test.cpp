#include <gtest/gtest.h>
#include "stage/runtime.h"
TEST(Smoke, Builds) { stage::Runtime r; EXPECT_EQ(r.sched().now(), 0); }
