/*
 * Plain geometry for building collider shapes: local transforms flattened to 2-D, and polygons
 * checked, cleaned, wrapped in a hull or cut into triangles. The polygon tests rest on Cross,
 * whose sign says which way three points turn, and the hull and the cleaning share one weld
 * distance. No state is kept between calls. Triangulate and IsConvexPolygon are meaningful only
 * for an outline that does not cross itself, which IsSimplePolygon tests.
 */
#include "physics/ColliderGeometry.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

namespace platform::collider_geometry {

namespace {
// Positive when o, a, b turn anticlockwise, negative when clockwise, 0 when in line; the amount is
// twice the triangle's area. (0, 0), (1, 0), (0, 1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Twice the smallest area a shape may have: Box2D refuses polygons below its epsilon.
constexpr float kMinArea2 = 2e-6f;

// Whether segments p1-p2 and q1-q2 share any point.
bool SegmentsTouch(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    auto sign = [](float v) { return (v > 0) - (v < 0); };
    int d1 = sign(Cross(q1, q2, p1)), d2 = sign(Cross(q1, q2, p2));
    int d3 = sign(Cross(p1, p2, q1)), d4 = sign(Cross(p1, p2, q2));
    // A plain crossing: each segment's ends lie strictly on opposite sides of the other. The tests
    // below handle an end that lies exactly on the other segment's line.
    if (d1 != d2 && d3 != d4 && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0) return true;
    auto onSegment = [](Vec2 a, Vec2 b, Vec2 p) {
        return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
               std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
    };
    if (d1 == 0 && onSegment(q1, q2, p1)) return true;
    if (d2 == 0 && onSegment(q1, q2, p2)) return true;
    if (d3 == 0 && onSegment(p1, p2, q1)) return true;
    if (d4 == 0 && onSegment(p1, p2, q2)) return true;
    return false;
}

// The corners must run anticlockwise. A point on the border counts as inside.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

Affine2D LocalMatrix(Vec3 position, Vec3 euler, Vec3 scale) {
    Affine2D m = Affine2D::TRS(position, euler.z, scale);
    float cx = std::cos(euler.x * Mathf::Deg2Rad);
    float cy = std::cos(euler.y * Mathf::Deg2Rad);
    // A tilt about y squashes the width and one about x the height: 60 degrees about y halves the
    // width, 180 mirrors it. Without tilt both cosines are exactly 1 and the matrix is left alone.
    if (cx != 1.0f || cy != 1.0f) {
        m.a *= cy;
        m.c *= cy;
        m.b *= cx;
        m.d *= cx;
    }
    return m;
}

// These are the lengths of the mapped unit axes, so rotation and mirroring do not change the
// result.
float MaxAxisScale(const Affine2D& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

float WeldDistance() {
    return 0.5f * b2_linearSlop;
}

namespace {
// Welds `ps` (n points, changed in place) and writes their hull to `hull` (room for 2n);
// returns the hull's size, 0 when it encloses no area.
std::size_t HullInPlace(Vec2* ps, std::size_t n, Vec2* hull) {
    // Weld first, as Box2D does, so the hull has no corners it would merge.
    const float weld2 = WeldDistance() * WeldDistance();
    std::size_t m = 0;
    for (std::size_t i = 0; i < n; ++i) {
        bool unique =
            std::none_of(ps, ps + m, [&](Vec2 q) { return (ps[i] - q).SqrLength() < weld2; });
        if (unique) ps[m++] = ps[i];
    }
    if (m < 3) return 0;
    std::sort(ps, ps + m, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Monotone chain; points on a side are dropped.
    std::size_t k = 0;
    // The lower side, left to right. Popping on 0 as well as on a clockwise turn is what drops
    // points along a side.
    for (std::size_t i = 0; i < m; ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], ps[i]) <= 0)
            --k;
        hull[k++] = ps[i];
    }
    // The upper side, right to left; t keeps the pops from eating into the lower side.
    for (std::size_t i = m - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], ps[i]) <= 0)
            --k;
        hull[k++] = ps[i];
    }
    // The walk ends on its starting point again, so the last entry is not counted: a unit square
    // fills 5 entries and returns 4.
    std::size_t count = k - 1;
    if (count < 3 || SignedArea2({hull, count}) < kMinArea2) return 0;
    return count;
}
}  // namespace

std::vector<Vec2> ConvexHull(std::span<const Vec2> points) {
    std::vector<Vec2> ps(points.begin(), points.end());
    std::vector<Vec2> hull(2 * ps.size() + 1);
    hull.resize(HullInPlace(ps.data(), ps.size(), hull.data()));
    return hull;
}

// Returns 0 both when there is no area and when `out` is too small; `out` is left untouched then.
int ConvexHull(std::span<const Vec2> points, std::span<Vec2> out) {
    // Boxes and triangles are built often (pooled objects switch their colliders on and off),
    // so small inputs stay on the stack.
    constexpr std::size_t kSmall = 16;
    if (points.size() > kSmall) {
        std::vector<Vec2> hull = ConvexHull(points);
        if (hull.empty() || hull.size() > out.size()) return 0;
        std::copy(hull.begin(), hull.end(), out.begin());
        return static_cast<int>(hull.size());
    }
    std::array<Vec2, kSmall> ps{};
    std::array<Vec2, 2 * kSmall + 1> hull{};
    std::copy(points.begin(), points.end(), ps.begin());
    std::size_t count = HullInPlace(ps.data(), points.size(), hull.data());
    if (count == 0 || count > out.size()) return 0;
    std::copy(hull.begin(), hull.begin() + static_cast<std::ptrdiff_t>(count), out.begin());
    return static_cast<int>(count);
}

float SignedArea2(std::span<const Vec2> polygon) {
    float area = 0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<Vec2> CleanPolygon(std::span<const Vec2> polygon) {
    std::vector<Vec2> out(polygon.begin(), polygon.end());
    const float weld2 = WeldDistance() * WeldDistance();
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            std::size_t n = out.size();
            Vec2 prev = out[(i + n - 1) % n], cur = out[i], next = out[(i + 1) % n];
            float len = (next - prev).Length();
            bool repeated = (cur - prev).SqrLength() < weld2;
            bool inLine = std::fabs(Cross(prev, cur, next)) <= 1e-6f * std::max(len, 1.0f);
            if (repeated || inLine) {
                // Removing a corner gives its neighbours new neighbours, so the scan starts over.
                // In (0, 0), (1, 0), (2, 0), (2, 2), (0, 2) the second point goes, being in line.
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

bool IsSimplePolygon(std::span<const Vec2> polygon) {
    std::size_t n = polygon.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a1 = polygon[i], a2 = polygon[(i + 1) % n];
        for (std::size_t j = i + 1; j < n; ++j) {
            // Adjacent sides share a corner and would always touch; the first and last sides are
            // such a pair too.
            bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (neighbours) continue;
            if (SegmentsTouch(a1, a2, polygon[j], polygon[(j + 1) % n])) return false;
        }
    }
    return true;
}

// Accepts either winding and skips corners in line. A five-pointed star also turns one way
// throughout, so self-crossing has to be ruled out separately.
bool IsConvexPolygon(std::span<const Vec2> polygon) {
    std::size_t n = polygon.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float c = Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
        int s = (c > 0) - (c < 0);
        if (s == 0) continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;
}

// Ear clipping: cuts off a corner whose triangle holds no other point until three points are left,
// so n points give at most n - 2 triangles. When this returns false, `triangles` may hold a
// partial result.
bool Triangulate(std::span<const Vec2> polygon, std::vector<std::array<Vec2, 3>>& triangles) {
    std::vector<Vec2> ring(polygon.begin(), polygon.end());
    if (ring.size() < 3) return false;
    if (SignedArea2(ring) < 0) std::reverse(ring.begin(), ring.end());
    triangles.clear();
    while (ring.size() > 3) {
        std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                Vec2 p = ring[j];
                // A point at the same place as a corner lies on the border and would block the
                // ear, so it is passed over.
                if (p == a || p == b || p == c) continue;
                if (InsideTriangle(p, a, b, c)) empty = false;
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // Without an ear the ring would never shrink and the loop would not end.
        if (!clipped) return false;
    }
    if (Cross(ring[0], ring[1], ring[2]) > 0) triangles.push_back({ring[0], ring[1], ring[2]});
    return !triangles.empty();
}

}  // namespace platform::collider_geometry
