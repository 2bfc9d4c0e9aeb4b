// Recorded animation: curves that drive properties of an object and its children over time,
// and events that call a named function at a moment. Clip files:
//
//   {"name": "bankonte_ani", "length": 1.2, "loop": false,
//    "curves": [{"path": "Coin0", "property": "anchoredPosition.y", "keys": [[0, 0], [0.4, 220]]},
//               {"path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1]]},
//               {"path": "Flash", "property": "active", "keys": [[0, 0], [0.5, 1]]}],
//    "events": [{"time": 0.4, "function": "AnimationCoinCallBack1"}]}
//
// Properties: position.x/y/z and scale.x/y/z (local), rotation.z, anchoredPosition.x/y,
// sizeDelta.x/y, alpha and color.r/g/b/a (of an image, text or sprite), fillAmount, active
// (above 0.5 is active). The path is a child path from the animated object ("" is itself).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "anim/AnimationCurve.h"
#include "resources/Asset.h"

namespace platform {

class GameObject;

class AnimationClip : public Asset {
  public:
    struct Binding {
        std::string path;
        std::string property;
        AnimationCurve curve;
        bool step = false;  // "active" jumps instead of blending
    };
    struct Event {
        float time = 0;
        std::string function;
    };

    float length = 1;
    bool loop = false;
    std::vector<Binding> bindings;
    std::vector<Event> events;

    // Sets every bound property of `root` to its value at `time`.
    void Sample(GameObject* root, float time) const;
    // Sends the events with lo < time <= hi (or lo <= time when `inclusiveStart`) to the
    // components of `root`, in time order.
    void FireEvents(GameObject* root, float lo, float hi, bool inclusiveStart) const;

    static void RegisterLoader();
};

}  // namespace platform
