// Triangle meshes for the placeholder renderer, built in an object's local coordinates: every
// three points appended to `out` are one triangle.
#pragma once
#include <span>
#include <vector>

#include "stage/geometry.h"

namespace desktop::mesh {

using Points = std::vector<stage::Point>;

void rect(const stage::Rect& r, Points& out);
// A simple polygon of either winding, concave ones included (ear clipping).
void polygon(std::span<const stage::Point> poly, Points& out);
// A stroke of the given width with round caps.
void line(stage::Point a, stage::Point b, double width, Points& out);
void disc(stage::Point c, double radius, Points& out);
// The band between `inner` and `inner` grown by ex and ey on each side.
void frame(const stage::Rect& inner, double ex, double ey, Points& out);

double area(std::span<const stage::Point> poly);  // signed; positive when clockwise on screen

}  // namespace desktop::mesh
