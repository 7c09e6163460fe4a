#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/services/Audio.h"
#include "platform/ui/Text.h"

// A scene's references are optional (a layout may leave one out) and may outlive
// their target: these do nothing when there is none.
inline void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}
inline void Play(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->Play();
}
inline void Stop(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->Stop();
}
inline void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}
