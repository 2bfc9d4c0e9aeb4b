// What a component sees of its entry in a prefab or scene file: typed fields by name. A field
// of the wrong type is logged with the file, the object's path, the component and the field,
// and leaves the component's own default in place. References to other objects of the same
// file are given as paths and filled in after the whole tree exists, before any Awake.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Math.h"
#include "core/Object.h"
#include "core/Transform.h"
#include "resources/Resources.h"

namespace platform {

// Shared by every reader of one instantiation: where we are and what is left to resolve.
class InstantiateContext {
  public:
    explicit InstantiateContext(std::string source) : source_(std::move(source)) {}
    const std::string& source() const { return source_; }

    // Paths are looked up from these objects: "" is the first root, "A/B" a descendant of the
    // first root, or, when several roots exist (a scene), the root named A.
    void AddRoot(GameObject* root) { roots_.emplace_back(root); }
    GameObject* FindPath(std::string_view path) const;

    void Defer(std::string where, std::string path, std::function<bool(GameObject*)> assign);
    void ResolveAll();

    void ReportError(const std::string& message);
    int errorCount() const { return errors_; }

  private:
    struct Pending {
        std::string where, path;
        std::function<bool(GameObject*)> assign;
    };
    std::string source_;
    std::vector<Ref<GameObject>> roots_;
    std::vector<Pending> pending_;
    int errors_ = 0;
};

template <class T>
struct FieldConvert;  // bool FieldConvert<T>::From(const nlohmann::json&, T&)

class FieldReader {
  public:
    FieldReader(const nlohmann::json& fields, InstantiateContext& ctx, std::string where)
        : fields_(fields), ctx_(ctx), where_(std::move(where)) {}

    bool Has(std::string_view key) const { return fields_.is_object() && fields_.contains(key); }
    const nlohmann::json& raw() const { return fields_; }
    const std::string& where() const { return where_; }
    InstantiateContext& context() const { return ctx_; }

    // Reads an optional field; true when it was there and of the right type.
    template <class T>
    bool Read(std::string_view key, T& out) {
        if (!Has(key)) return false;
        T value{};
        if (!FieldConvert<T>::From(fields_.at(std::string(key)), value)) {
            Error(key, "has the wrong type or value (" + fields_.at(std::string(key)).dump() + ")");
            return false;
        }
        out = std::move(value);
        return true;
    }

    // A named choice ("Center", "Left", ...).
    template <class E>
    bool ReadEnum(std::string_view key, E& out,
                  std::initializer_list<std::pair<const char*, E>> names) {
        std::string s;
        if (!Has(key)) return false;
        if (!Read(key, s)) return false;
        for (auto& [n, v] : names)
            if (s == n) {
                out = v;
                return true;
            }
        Error(key, "has an unknown value \"" + s + "\"");
        return false;
    }

    // A reference by path to an object of the same file; T a component type, GameObject or
    // Transform.
    template <class T>
    void ReadRef(std::string_view key, Ref<T>& out) {
        std::string path;
        if (!Has(key)) return;
        if (fields_.at(std::string(key)).is_null()) return;
        if (!Read(key, path)) return;
        std::string field(key);
        ctx_.Defer(where_ + " field '" + field + "'", path, [&out](GameObject* go) {
            if constexpr (std::is_same_v<T, GameObject>) {
                out = Ref<T>(go);
                return true;
            } else if constexpr (std::is_same_v<T, Transform>) {
                out = Ref<T>(go->transform());
                return true;
            } else {
                T* c = go->GetComponent<T>();
                out = Ref<T>(c);
                return c != nullptr;
            }
        });
    }
    template <class T>
    void ReadRefList(std::string_view key, std::vector<Ref<T>>& out) {
        if (!Has(key)) return;
        const auto& arr = fields_.at(std::string(key));
        if (!arr.is_array()) {
            Error(key, "must be a list of object paths");
            return;
        }
        out.assign(arr.size(), Ref<T>());
        for (std::size_t i = 0; i < arr.size(); ++i) {
            if (!arr[i].is_string()) {
                Error(key, "entry " + std::to_string(i) + " must be an object path");
                continue;
            }
            Ref<T>* slot = &out[i];
            ctx_.Defer(where_ + " field '" + std::string(key) + "'", arr[i].get<std::string>(),
                       [slot](GameObject* go) {
                           if constexpr (std::is_same_v<T, GameObject>) {
                               *slot = Ref<T>(go);
                               return true;
                           } else if constexpr (std::is_same_v<T, Transform>) {
                               *slot = Ref<T>(go->transform());
                               return true;
                           } else {
                               T* c = go->GetComponent<T>();
                               *slot = Ref<T>(c);
                               return c != nullptr;
                           }
                       });
        }
    }

    // An asset by resource path (sprites may also be "Atlas/Path:spriteName").
    template <class T>
    bool ReadAsset(std::string_view key, std::shared_ptr<T>& out) {
        std::string path;
        if (!Has(key)) return false;
        if (fields_.at(std::string(key)).is_null()) {
            out.reset();
            return true;
        }
        if (!Read(key, path)) return false;
        auto asset = Resources::Load<T>(path);
        if (!asset) {
            Error(key, "names a resource that cannot be loaded: " + path);
            return false;
        }
        out = std::move(asset);
        return true;
    }

    void Error(std::string_view key, const std::string& what) {
        ctx_.ReportError(where_ + " field '" + std::string(key) + "' " + what);
    }

  private:
    const nlohmann::json& fields_;
    InstantiateContext& ctx_;
    std::string where_;
};

// ---- Field conversions ------------------------------------------------------------------

template <>
struct FieldConvert<bool> {
    static bool From(const nlohmann::json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
};
template <>
struct FieldConvert<std::string> {
    static bool From(const nlohmann::json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
};
template <class T>
requires std::is_arithmetic_v<T>
struct FieldConvert<T> {
    static bool From(const nlohmann::json& j, T& out) {
        if (!j.is_number()) return false;
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return false;
        }
        out = j.get<T>();
        return true;
    }
};
template <>
struct FieldConvert<Vec2> {
    static bool From(const nlohmann::json& j, Vec2& out);
};
template <>
struct FieldConvert<Vec3> {
    static bool From(const nlohmann::json& j, Vec3& out);
};
template <>
struct FieldConvert<Color> {
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static bool From(const nlohmann::json& j, Color& out);
};
template <>
struct FieldConvert<Rect> {
    static bool From(const nlohmann::json& j, Rect& out);
};
template <class T>
struct FieldConvert<std::vector<T>> {
    static bool From(const nlohmann::json& j, std::vector<T>& out) {
        if (!j.is_array()) return false;
        out.clear();
        for (auto& e : j) {
            T v{};
            if (!FieldConvert<T>::From(e, v)) return false;
            out.push_back(std::move(v));
        }
        return true;
    }
};

}  // namespace platform

#include "anim/AnimationCurve.h"

namespace platform {
// [[time, value], ...] makes a smooth curve; [[time, value, inTangent, outTangent], ...] sets
// the tangents.
template <>
struct FieldConvert<AnimationCurve> {
    static bool From(const nlohmann::json& j, AnimationCurve& out);
};
}  // namespace platform
