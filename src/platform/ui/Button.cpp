/*
 * Turns a press into calls: Click runs the bound operations, then the listeners, and adds a tap
 * sound if neither started one. SetPressed only changes the look, by darkening the target image.
 */
#include "platform/ui/Button.h"

#include "platform/core/Log.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Image.h"

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
}

void Button::Bind(Behaviour* target, const std::string& operation, OpArg argument) {
    if (!target) {
        Log::Error("button " + (gameObject() ? gameObject()->name : std::string("?")) + " bound to no behaviour");
        return;
    }
    // An unknown operation is logged but still bound, unlike a null target, which is refused.
    if (!target->HasOperation(operation))
        Log::Error("button " + (gameObject() ? gameObject()->name : std::string("?")) + " bound to unknown operation " +
                   operation);
    bindings_.push_back({Ref<Behaviour>(target), operation, std::move(argument)});
}

void Button::AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
void Button::RemoveAllListeners() { listeners_.clear(); }

bool Button::BoundTo(const std::string& operation) const {
    for (auto& b : bindings_)
        if (b.operation == operation) return true;
    return false;
}

void Button::Click() {
    // Copies: a handler may rebind the button or destroy the scene.
    auto bindings = bindings_;
    auto listeners = listeners_;
    // Comparing this count after the handlers shows whether any of them started an effect.
    int effectsBefore = Audio::EffectsStarted();
    // The reference is read just before each call, so a target destroyed by an earlier handler is
    // skipped.
    for (auto& b : bindings)
        if (Behaviour* target = b.target.get()) target->CallOperation(b.operation, b.argument);
    for (auto& l : listeners) l();
    // Every press is heard: the tap, unless what it did already made its own sound.
    if (Audio::EffectsStarted() == effectsBefore) Audio::PlayEffect(SoundBank::Get("click"));
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    Tint();
}

void Button::Tint() {
    Image* image = targetGraphic.get();
    if (!image) return;
    // The base colour is taken once, before any darkening; reading it again while pressed would
    // compound the tint, 0.8 and then 0.64. Alpha is left as it was.
    if (!baseKnown_) {
        baseColor_ = image->color;
        baseKnown_ = true;
    }
    float k = pressed_ ? 0.8f : 1.0f;
    image->color = {baseColor_.r * k, baseColor_.g * k, baseColor_.b * k, baseColor_.a};
}
