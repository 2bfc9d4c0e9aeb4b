// Paths that name one object each, for dumps of the interface and for scripts that press what
// a dump lists. A path is the names from the scene root down, joined by "/". Where siblings
// share a name (the recycled rows of a list, the toggles of a group), each of them carries its
// place among those namesakes, counted from 0 in sibling order: "List/Content/Row[2]". A name
// that no sibling shares is written bare, so the path of such an object reads as it always has.
//
// Looking a path up takes both forms: "Row[2]" is the third of the namesakes, a bare "Row" the
// first of them (as a plain child lookup gives it). A name that itself ends in brackets is
// matched as written before it is read as a name and a place. Only active objects are found.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class GameObject;

std::string UniquePath(const GameObject* go);
GameObject* FindByUniquePath(std::string_view path);

}  // namespace platform
