#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "desktop/geometry_mesh.h"

namespace {

using stage::Point;

double triangleArea(const Point* t) { return std::fabs(desktop::mesh::area({t, 3})); }

// Triangles that cover the polygon exactly have areas adding up to the polygon's; a triangle
// that sticks out of a concave outline, or two that overlap, make the sum larger.
TEST(Mesh, PolygonTrianglesCoverItExactlyWhateverItsWinding) {
  struct Case {
    const char* what;
    std::vector<Point> poly;
  };
  const Case cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
      {"L shape", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}},
      {"L shape, other winding", {{0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}, {0, 0}}},
      {"arrow with a notch", {{0, 0}, {5, 3}, {10, 0}, {5, 10}}},
      {"star", {{5, 0}, {6, 4}, {10, 4}, {7, 6}, {8, 10}, {5, 7}, {2, 10}, {3, 6}, {0, 4}, {4, 4}}},
  };
  for (const auto& c : cases) {
    desktop::mesh::Points out;
    desktop::mesh::polygon(c.poly, out);
    ASSERT_EQ(out.size(), 3 * (c.poly.size() - 2)) << c.what;
    double sum = 0;
    for (std::size_t i = 0; i < out.size(); i += 3) sum += triangleArea(&out[i]);
    EXPECT_NEAR(sum, std::fabs(desktop::mesh::area(c.poly)), 1e-9) << c.what;
  }
}

}  // namespace
