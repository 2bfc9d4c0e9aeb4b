#include "framework/BaseView.h"

#include "core/GameObject.h"

void BaseView::OnEnter() {
    gameObject()->SetActive(true);
}
void BaseView::OnExit() {
    gameObject()->SetActive(false);
}
void BaseView::DestroySelf() {
    platform::Destroy(gameObject());
}
