/*
 * Converts JSON values into math types, colours and curves, and resolves object references once
 * the tree exists. Each conversion checks the whole value before it assigns the output, so a
 * rejected value leaves the caller's variable untouched. References are queued by Defer while
 * fields are read, and ResolveAll then looks up each path and runs its callback; failures are
 * logged and counted, not thrown.
 */
#include "resources/FieldReader.h"

#include "core/Log.h"

namespace platform {

namespace {
// May have written some entries before it fails, so callers pass a local array. Entries beyond the
// list's length keep what the caller put there, which is how optional trailing values get their
// defaults.
bool FloatsFrom(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool FieldConvert<Vec2>::From(const nlohmann::json& j, Vec2& out) {
    float v[2] = {0, 0};
    if (!FloatsFrom(j, v, 2, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldConvert<Vec3>::From(const nlohmann::json& j, Vec3& out) {
    float v[3] = {0, 0, 0};
    // Two numbers are enough; z then stays 0.
    if (!FloatsFrom(j, v, 2, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldConvert<Rect>::From(const nlohmann::json& j, Rect& out) {
    float v[4] = {0, 0, 0, 0};
    if (!FloatsFrom(j, v, 4, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldConvert<Color>::From(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return false;
        // Alpha starts at 1 and is replaced only by a fourth pair of digits: "#FF8000" gives 1,
        // 128/255 (about 0.5), 0 and alpha 1.
        float ch[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < s.size() / 2; ++i) {
            int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    if (!FloatsFrom(j, v, 3, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

GameObject* InstantiateContext::FindPath(std::string_view path) const {
    if (roots_.empty()) return nullptr;
    if (path.empty() || path == ".") return roots_.front().get();
    // With a single root the path starts below it, so the root's own name is not part of the path.
    if (roots_.size() == 1) {
        GameObject* root = roots_.front().get();
        return root ? root->Find(path) : nullptr;
    }
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (!r || r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // A miss does not end the search, since a later root may have the same name and hold the
        // rest of the path.
        if (GameObject* hit = r->Find(path.substr(slash + 1))) return hit;
    }
    return nullptr;
}

// The callbacks made by FieldReader point into the field or list they will fill, so that storage
// must stay in place until ResolveAll has run.
void InstantiateContext::Defer(std::string where, std::string path,
                               std::function<bool(GameObject*)> assign) {
    pending_.push_back({std::move(where), std::move(path), std::move(assign)});
}

void InstantiateContext::ResolveAll() {
    for (auto& p : pending_) {
        GameObject* target = FindPath(p.path);
        if (!target) {
            ReportError(p.where + " refers to \"" + p.path + "\", which does not exist");
            continue;
        }
        // False means that the object exists but has no component of the wanted type.
        if (!p.assign(target))
            ReportError(p.where + " refers to \"" + p.path +
                        "\", which lacks the component it needs");
    }
    pending_.clear();
}

void InstantiateContext::ReportError(const std::string& message) {
    ++errors_;
    Log::Error(source_ + ": " + message);
}

}  // namespace platform

namespace platform {

bool FieldConvert<AnimationCurve>::From(const nlohmann::json& j, AnimationCurve& out) {
    if (!j.is_array() || j.empty()) return false;
    // The first key decides the form for the whole list; a later key of the other length rejects
    // the curve.
    bool explicitTangents = j[0].is_array() && j[0].size() == 4;
    std::vector<Keyframe> keys;
    std::vector<std::pair<float, float>> points;
    for (auto& k : j) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) return false;
        for (auto& v : k)
            if (!v.is_number()) return false;
        if (explicitTangents != (k.size() == 4)) return false;
        if (explicitTangents)
            keys.push_back(
                {k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
        else
            points.emplace_back(k[0].get<float>(), k[1].get<float>());
    }
    out = explicitTangents ? AnimationCurve(std::move(keys)) : AnimationCurve::Smooth(points);
    return true;
}

}  // namespace platform
