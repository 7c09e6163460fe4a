#include "effects/BgSoundController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"

void BgSoundController::Awake() {
    GameObject* self = gameObject();
    if (BgSoundController* holder = Instance(); holder && holder->gameObject() != self) {
        // Destroy waits for the end of the frame; hidden now, nothing of this copy plays or runs.
        self->SetActive(false);
        GameObject::Destroy(self);
        return;
    }
    *holder_ = this;
    GameObject::DontDestroyOnLoad(self);

    AudioSource* music = GetComponent<AudioSource>();
    if (!music) music = self->AddComponent<AudioSource>();
    music->isMusic = true;
    if (!music->clip) {
        music->clip = SoundBank::Get("music");
        music->loop = true;
    }
    ownPiece_ = music->clip;
}

void BgSoundController::Cue(const AudioClipPtr& piece) { *cued_ = {piece, SceneManager::LoadCount()}; }

void BgSoundController::Start() {
    if (Instance() != this) return;
    // A source set to play on its own starts itself; playing it here too would restart it.
    if (AudioSource* music = GetComponent<AudioSource>(); music && !music->playOnAwake && !music->isPlaying())
        music->Play();
}

// One loop at a time: runs after the scene's own sources have started on its first frame.
void BgSoundController::Update() {
    if (Instance() != this) return;
    AudioSource* music = GetComponent<AudioSource>();
    if (!music) return;
    const AudioClipPtr& wanted = cued_->piece && cued_->load == SceneManager::LoadCount() ? cued_->piece : ownPiece_;
    if (wanted && music->clip != wanted) {
        bool wasPlaying = music->isPlaying();
        music->clip = wanted;
        if (wasPlaying) music->Play();
    }
    if (SceneHasItsOwnMusic()) {
        if (music->isPlaying()) music->Stop();
        yielded_ = true;
    } else if (yielded_) {
        yielded_ = false;
        music->Play();
    }
}

// The scene's music sources are looked up once a load; a scene builds them with its objects.
bool BgSoundController::SceneHasItsOwnMusic() {
    if (seenLoad_ != SceneManager::LoadCount()) {
        seenLoad_ = SceneManager::LoadCount();
        sceneMusic_.clear();
        GameObject* self = gameObject();
        Engine::Instance().ForEachObject([&](GameObject* o) {
            if (o == self || o->GetComponent<BgSoundController>()) return;
            for (AudioSource* s : o->GetComponents<AudioSource>())
                if (s->isMusic) sceneMusic_.emplace_back(s);
        });
    }
    // A scene music switched off by the settings still stands for the scene: no other loop there.
    for (const Ref<AudioSource>& s : sceneMusic_)
        if (AudioSource* source = s.get(); source && source->gameObject()->activeInHierarchy()) return true;
    return false;
}
