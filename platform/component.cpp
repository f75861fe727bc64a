#include "platform/component.h"

#include <algorithm>

namespace zv {

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    // Owned components go last-made first; they are unlinked before they go, so no
    // removal notices fly while the whole family is torn down.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        last->owner_ = nullptr;
        delete last;
    }
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::RemoveComponent(TComponent* component) {
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
    Notification(component, TOperation::opRemove);
    for (TComponent* sibling : components_) sibling->Notification(component, TOperation::opRemove);
}

}  // namespace zv
