// On each crusher tooth: a large piece it touches is marked to split at the division height.
#pragma once

#include "core/Component.h"

class TrianglesObj : public platform::Component {
  public:
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;

  private:
    void Touch(platform::Collider2D* other);
};
