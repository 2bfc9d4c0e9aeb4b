// Plane geometry for building collider shapes: transform placement matrices, convex hulls,
// polygon checks and cutting polygons into triangles.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/Math.h"

namespace platform::collider_geometry {

// The matrix of one local placement, by the same rule as Transform (turn about z, scale, and
// the squash of a turn about x or y).
Affine2D LocalMatrix(Vec3 position, Vec3 euler, Vec3 scale);
// How much the matrix stretches lengths at most (for circle radii).
float MaxAxisScale(const Affine2D& m);

// Points closer than this count as one: Box2D merges them too.
float WeldDistance();

// The convex hull, counter-clockwise, with welded and in-line points dropped; an empty result
// when the points enclose no area.
std::vector<Vec2> ConvexHull(std::span<const Vec2> points);
// The same into a fixed buffer; returns the count, or 0 when there is no area or more than
// `out.size()` corners.
int ConvexHull(std::span<const Vec2> points, std::span<Vec2> out);

// Twice the signed area: positive for counter-clockwise corners.
float SignedArea2(std::span<const Vec2> polygon);
// Drops repeated and in-line corners, keeping the order.
std::vector<Vec2> CleanPolygon(std::span<const Vec2> polygon);
// Whether no two sides cross or touch except neighbours at their shared corner.
bool IsSimplePolygon(std::span<const Vec2> polygon);
// Whether a simple polygon turns the same way at every corner.
bool IsConvexPolygon(std::span<const Vec2> polygon);
// Cuts a simple polygon into triangles (ear clipping); false when it cannot.
bool Triangulate(std::span<const Vec2> polygon, std::vector<std::array<Vec2, 3>>& triangles);

}  // namespace platform::collider_geometry
