// The press funnel's rattle. Vehicles heaped in the funnel over the press can settle into an
// arch that rests on the funnel's sides; Box2D then puts the whole heap to sleep, the press
// below never touches it, and the jam watch holds the spawner back for good, so the line would
// stop paying. While the watch keeps reporting a jam at the press, the funnel shakes the
// vehicles over it loose every few seconds, as a real hopper's vibrator does.
#pragma once

#include "core/Component.h"

class PressFunnelRattle : public platform::Component {
  public:
    // Seconds of an unbroken jam at the press before the first shake, and between shakes.
    float jamSeconds = 4;
    // How hard a vehicle is shaken: a sideways and upward kick, in units per second.
    float kick = 1.5f;

    void Update() override;
    void Deserialize(platform::FieldReader& fields) override;

    // Wakes every whole vehicle over the press and kicks it; the number shaken.
    int Rattle();

  private:
    float jammedFor_ = 0;
};
