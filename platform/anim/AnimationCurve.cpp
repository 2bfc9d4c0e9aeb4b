/*
 * Builds keyframe lists and evaluates them with cubic Hermite interpolation. The factories differ
 * only in the tangents they choose, and Evaluate treats all curves alike. It searches by time, so
 * keys given straight to the constructor must already be sorted.
 */
#include "anim/AnimationCurve.h"

#include <algorithm>

namespace platform {

AnimationCurve AnimationCurve::Smooth(std::vector<std::pair<float, float>> points) {
    std::sort(points.begin(), points.end());
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Keyframe k{points[i].first, points[i].second, 0, 0};
        if (points.size() > 1) {
            std::size_t a = i == 0 ? 0 : i - 1;
            std::size_t b = i + 1 < points.size() ? i + 1 : i;
            float dt = points[b].first - points[a].first;
            // The slope between the two neighbours: for (0, 0), (1, 2), (3, 3) the middle key gets
            // 3 / 3 = 1. Neighbours at equal times give 0 instead of a division by zero.
            float slope = dt != 0 ? (points[b].second - points[a].second) / dt : 0;
            // The end keys lie flat, the inner keys follow their neighbours.
            if (i == 0 || i + 1 == points.size()) slope = 0;
            k.inTangent = k.outTangent = slope;
        }
        keys.push_back(k);
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Using the chord's slope at both ends makes the cubic a straight line.
    float s = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, s, s}, {t1, v1, s, s}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The checks above leave t strictly inside the keys, so both the found key and the one before
    // it exist.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float u = (t - a.time) / dt;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
    float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // Tangents are per unit of time while u runs from 0 to 1, hence the factor dt. With flat
    // tangents from 0 to 1, u = 0.25 gives 0.15625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace platform
