/*
 * Turns both solid and trigger contacts into one check that flags the touched piece through
 * SetisHasTrigger.
 */
#include "line/TrianglesObj.h"

#include "core/GameObject.h"
#include "line/ProductsBall.h"
#include "physics/Collider2D.h"
#include "physics/Collision2D.h"

void TrianglesObj::OnCollisionEnter2D(platform::Collision2D& collision) {
    Touch(collision.collider);
}

void TrianglesObj::OnTriggerEnter2D(platform::Collider2D* other) {
    Touch(other);
}

void TrianglesObj::Touch(platform::Collider2D* other) {
    if (!other) return;
    // A piece's collider sits on its child "Collider"; the piece is its parent.
    platform::GameObject* owner = other->gameObject()->parent();
    if (!owner) return;
    auto* piece = owner->GetComponent<NorProductsBall>();
    // A piece is flagged once: contacts with further teeth stop here, as do pieces of any type but
    // Normal.
    if (!piece || piece->isHasTrigger || piece->_productsBallType != ProductsBallType::Normal)
        return;
    piece->SetisHasTrigger(true);
}
