/*
 * Writes an object's path from the object upward and resolves one from the roots downward. Both
 * directions number namesakes in sibling order and pass over objects awaiting destruction, so that
 * the places written are the places looked up. A path holds for the hierarchy it was made from:
 * adding, removing or reordering namesakes shifts the places.
 */
#include "ui/UiPath.h"

#include <charconv>
#include <optional>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/World.h"

namespace platform {

namespace {

bool Counts(const GameObject* go) {
    return go && !go->IsDestroyRequested();
}

// The roots of all loaded scenes form one sibling list, so namesakes in two scenes are numbered
// across both.
std::vector<GameObject*> Roots() {
    std::vector<GameObject*> out;
    for (Scene* s : World::Get().loadedScenes())
        for (GameObject* r : s->GetRootGameObjects())
            out.push_back(r);
    return out;
}

std::vector<GameObject*> Siblings(const GameObject* go) {
    if (GameObject* p = go->parent()) {
        std::vector<GameObject*> out;
        for (std::size_t i = 0; i < p->childCount(); ++i)
            out.push_back(p->child(i));
        return out;
    }
    return Roots();
}

// The segment of `go`: its name, and its place among the siblings of that name if any share it.
std::string Segment(const GameObject* go) {
    int place = -1, namesakes = 0;
    for (GameObject* s : Siblings(go)) {
        // Objects about to go take no place, or the numbers would not match those Candidates
        // counts; `go` itself is still given one. Of three Rows with the middle one going, the
        // last is Row[1].
        if (!Counts(s) && s != go) continue;
        if (s->name() != go->name()) continue;
        if (s == go) place = namesakes;
        ++namesakes;
    }
    // A place below 0 means `go` was not in the sibling list; it then gets its bare name.
    if (namesakes <= 1 || place < 0) return go->name();
    return go->name() + "[" + std::to_string(place) + "]";
}

struct Part {
    std::string_view name;
    std::optional<int> place;
};

// "Row[2]" as the name "Row" and the place 2; anything else as a bare name.
std::optional<Part> Indexed(std::string_view segment) {
    if (segment.size() < 4 || segment.back() != ']') return std::nullopt;
    std::size_t open = segment.rfind('[');
    if (open == std::string_view::npos || open == 0) return std::nullopt;
    std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
    int place = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
    // The number must fill the brackets: "Row[2x]" stops early and "Row[]" has no digits.
    // from_chars accepts a minus sign, so "Row[-1]" is turned away by its value.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || place < 0)
        return std::nullopt;
    return Part{segment.substr(0, open), place};
}

// The objects under `parent` (the scene roots for none) that a segment may name, in order.
std::vector<GameObject*> Candidates(const GameObject* parent, std::string_view segment) {
    std::vector<GameObject*> children;
    if (parent) {
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (Counts(parent->child(i))) children.push_back(parent->child(i));
    } else {
        for (GameObject* r : Roots())
            if (Counts(r)) children.push_back(r);
    }
    std::vector<GameObject*> out;
    for (GameObject* c : children)
        if (c->name() == segment) out.push_back(c);
    // A bare name: the first namesake below a parent; every root of that name may lead on.
    if (!out.empty()) {
        if (parent) out.resize(1);
        return out;
    }
    if (auto part = Indexed(segment)) {
        int seen = 0;
        for (GameObject* c : children)
            if (c->name() == part->name && seen++ == *part->place) return {c};
    }
    return {};
}

GameObject* Descend(const GameObject* parent, std::string_view rest) {
    while (!rest.empty() && rest.front() == '/')
        rest.remove_prefix(1);
    // The path is used up: the object reached so far is the answer, or null for a path of slashes
    // alone.
    if (rest.empty()) return const_cast<GameObject*>(parent);
    std::size_t slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    std::string_view after = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
    // If the rest of the path fails under one root, the next root of that name is tried; below a
    // parent there is at most one candidate.
    for (GameObject* c : Candidates(parent, segment)) {
        if (!parent && !c->activeInHierarchy()) continue;
        if (GameObject* hit = Descend(c, after)) return hit;
    }
    return nullptr;
}

}  // namespace

std::string UniquePath(const GameObject* go) {
    if (!go) return {};
    std::string path = Segment(go);
    for (const GameObject* p = go->parent(); p; p = p->parent())
        path = Segment(p) + "/" + path;
    return path;
}

GameObject* FindByUniquePath(std::string_view path) {
    if (path.empty()) return nullptr;
    GameObject* hit = Descend(nullptr, path);
    return hit && hit->activeInHierarchy() ? hit : nullptr;
}

}  // namespace platform
