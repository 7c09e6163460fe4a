#include "effects/BgSoundController.h"

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/SoundBank.h"

void BgSoundController::Awake() {
    GameObject* self = gameObject();
    if (BgSoundController* holder = instance.get(); holder && holder->gameObject() != self) {
        // Destroy waits for the end of the frame; hidden now, nothing of this copy plays or runs.
        self->SetActive(false);
        GameObject::Destroy(self);
        return;
    }
    instance = this;
    GameObject::DontDestroyOnLoad(self);

    AudioSource* music = GetComponent<AudioSource>();
    if (!music) music = self->AddComponent<AudioSource>();
    music->isMusic = true;
    if (!music->clip) {
        music->clip = SoundBank::Get("music");
        music->loop = true;
    }
}

void BgSoundController::Start() {
    if (instance.get() != this) return;
    // A source set to play on its own starts itself; playing it here too would restart it.
    if (AudioSource* music = GetComponent<AudioSource>(); music && !music->playOnAwake && !music->isPlaying())
        music->Play();
}
