#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class Image;

// A pressable object. Persistent bindings name an operation of a behaviour (as a
// scene sets them); listeners are added by code at run time. Both run on a click.
class Button : public Behaviour {
public:
    struct Binding {
        Ref<Behaviour> target;
        std::string operation;
        OpArg argument;
    };

    bool interactable = true;
    Ref<Image> targetGraphic;  // tinted while pressed or not interactable

    void Bind(Behaviour* target, const std::string& operation, OpArg argument = {});
    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    const std::vector<Binding>& bindings() const { return bindings_; }
    bool BoundTo(const std::string& operation) const;

    // A click as the player makes it: bindings first, then listeners, then the tap
    // when they played no sound of their own.
    void Click();
    void SetPressed(bool pressed);

    void Awake() override;

private:
    void Tint();
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
    Color baseColor_{1, 1, 1, 1};
    bool baseKnown_ = false;
};
