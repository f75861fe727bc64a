#pragma once
// TComponent: the base of everything a form owns. An owner frees the components it owns
// when it goes; a component that goes while its owner lives tells the owner and its other
// components (the removal notice), so nobody keeps a reference to it.
#include <functional>
#include <string>
#include <vector>

namespace zv {

class TComponent;
using TNotifyEvent = std::function<void(TComponent* Sender)>;

enum class TOperation { opInsert, opRemove };

class TComponent {
public:
    explicit TComponent(TComponent* AOwner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }

    // Design mode: a visual form designer edits the component. The program never runs in
    // it; the components still honour it.
    bool Designing() const { return designing_; }
    void SetDesigning(bool value) { designing_ = value; }

    std::string Name;

protected:
    virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
    void RemoveComponent(TComponent* component);

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    bool designing_ = false;
};

// Makes a component owned by owner; the owner frees it.
template <typename T, typename Owner, typename... Args>
T* MakeOwned(Owner* owner, Args&&... args) {
    return new T(owner, std::forward<Args>(args)...);
}

}  // namespace zv
