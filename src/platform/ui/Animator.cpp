/*
 * Plays keyframed clips against a clock: Play picks a clip by name and poses it at once, and each
 * Animate call advances the clock, samples the tracks onto the objects they name and fires the
 * events just passed. The clip is remembered by name and looked up on each call, so a name that
 * matches nothing stops the motion. A clip that does not loop holds its last pose until it is
 * played or enabled again.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"

namespace {
// Walks down one name per slash: "A/B" finds A under root, then B under A. An empty path gives
// root itself, a missing name gives null, and among children sharing a name the last one wins.
GameObject* Resolve(GameObject* root, const std::string& path) {
    GameObject* o = root;
    size_t start = 0;
    while (o && start < path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        GameObject* next = nullptr;
        for (auto& c : o->children())
            if (c->name == part) next = c.get();
        o = next;
        start = end == std::string::npos ? path.size() : end + 1;
    }
    return o;
}

// Needs keys in time order. Times outside the keys hold the first or last value; between two keys
// the blend is linear, so keys at 1 and 3 sampled at 1.5 give a quarter of the way.
Vec3 Sample(const std::vector<AnimationKey>& keys, float t) {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            float span = b.time - a.time;
            return span <= 0 ? b.value : Vec3::Lerp(a.value, b.value, (t - a.time) / span);
        }
    return keys.back().value;
}
}  // namespace

const AnimationClip* Animator::Find(const std::string& name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

void Animator::Play(const std::string& clipName) {
    if (!Find(clipName)) {
        Log::Error("animator on " + gameObject()->name + " has no clip " + clipName);
        return;
    }
    current_ = clipName;
    time_ = 0;
    finished_ = false;
    Apply(*Find(clipName), 0);
}

void Animator::OnEnable() {
    // Switching an animator on plays its first clip from the start, unless one was chosen.
    if (current_.empty() && !clips.empty()) current_ = clips.front().name;
    // An animator switched off halfway resumes where it stopped; a finished one starts over.
    if (finished_ || time_ == 0) {
        time_ = 0;
        finished_ = false;
    }
}

void Animator::Animate(float gameDelta, float realDelta) {
    const AnimationClip* clip = Find(current_);
    if (!clip || finished_) return;
    float before = time_;
    time_ += (unscaledTime ? realDelta : gameDelta) * speed;
    if (time_ >= clip->length) {
        if (clip->loop && clip->length > 0) {
            // Passing the end splits the step in two: with length 2, going from 1.9 to 2.2 fires
            // events after 1.9 up to 2, wraps to 0.2, then fires those up to 0.2. Starting from -1
            // includes an event at time 0.
            FireEvents(*clip, before, clip->length);
            time_ = std::fmod(time_, clip->length);
            FireEvents(*clip, -1, time_);
        } else {
            time_ = clip->length;
            // The state and end pose are settled before the events, so a handler that calls Play
            // is not overwritten here.
            finished_ = true;
            Apply(*clip, time_);
            FireEvents(*clip, before, time_);
            return;
        }
    } else {
        FireEvents(*clip, before, time_);
    }
    Apply(*clip, time_);
}

void Animator::Apply(const AnimationClip& clip, float t) {
    for (auto& track : clip.tracks) {
        GameObject* target = Resolve(gameObject(), track.path);
        if (!target) continue;
        Vec3 v = Sample(track.keys, t);
        switch (track.property) {
            case AnimationTrack::Property::Position: target->transform.localPosition = v; break;
            case AnimationTrack::Property::Scale: target->transform.localScale = v; break;
            case AnimationTrack::Property::RotationZ: target->transform.localEulerAngles.z = v.x; break;
            case AnimationTrack::Property::Alpha:
                for (auto* g : target->GetComponents<Graphic>()) g->color.a = v.x;
                break;
            case AnimationTrack::Property::Active: target->SetActive(v.x > 0.5f); break;
        }
    }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    Ref<Animator> self(this);
    for (auto& e : clip.events) {
        // Open at the start and closed at the end, so an event exactly on a frame's boundary does
        // not fire again next frame.
        if (!(e.time > from && e.time <= to)) continue;
        bool handled = false;
        for (auto* b : gameObject()->GetComponents<Behaviour>())
            if (b != this && b->HasOperation(e.operation)) {
                b->CallOperation(e.operation, e.argument);
                handled = true;
            }
        if (!handled) Log::Warning("animation event " + e.operation + " on " + gameObject()->name + " has no receiver");
        if (!self) return;  // an event may destroy the animator
    }
}
