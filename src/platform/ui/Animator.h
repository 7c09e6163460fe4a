#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Animated.h"
#include "platform/core/Behaviour.h"

// Keyframed clips on an object and its children, with events that call
// operations by name on the animator's own object.
struct AnimationKey {
    float time;
    Vec3 value;  // position or scale; alpha and active use x
};

struct AnimationTrack {
    enum class Property { Position, Scale, Alpha, Active, RotationZ };
    std::string path;  // child path below the animator's object, "" for itself, "A/B" for deeper
    Property property = Property::Position;
    std::vector<AnimationKey> keys;  // in time order
};

struct AnimationEvent {
    float time;
    std::string operation;
    OpArg argument;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

class Animator : public Behaviour, public Animated {
public:
    std::vector<AnimationClip> clips;  // the first is played when the animator is switched on
    float speed = 1;
    bool unscaledTime = false;

    void Play(const std::string& clipName);
    void OnEnable() override;
    void Animate(float gameDelta, float realDelta) override;
    Animated* AsAnimated() override { return this; }
    const std::string& currentClip() const { return current_; }
    float clipTime() const { return time_; }
    bool finished() const { return finished_; }

private:
    void Apply(const AnimationClip& clip, float t);
    void FireEvents(const AnimationClip& clip, float from, float to);
    const AnimationClip* Find(const std::string& name) const;
    std::string current_;
    float time_ = 0;
    bool finished_ = false;
};
