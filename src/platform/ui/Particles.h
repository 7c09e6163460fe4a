#pragma once
#include <vector>

#include "platform/core/Animated.h"
#include "platform/draw/Sprite.h"
#include "platform/ui/Graphic.h"

// A small 2D emitter drawn in screen space around its object. When the player wants less
// motion it emits nothing: a soft glow at its object fades out instead.
class ParticleSystem : public Graphic, public Animated {
public:
    ParticleSystem() { raycastTarget = false; }
    SpritePtr sprite;  // null: soft squares
    float rate = 30;   // particles a second while playing
    float lifetime = 1.2f;
    float speedMin = 100, speedMax = 400;
    float size = 24;
    float gravity = -300;  // world units a second squared (y up)
    float duration = 2;    // seconds of emission; looping ignores it
    bool loop = false;
    bool playOnAwake = false;
    float spread = 360;  // degrees, centred on up
    std::vector<Color> colors{Color(1, 0.85f, 0.3f), Color(1, 0.4f, 0.7f), Color(0.6f, 0.8f, 1)};

    void Play();
    void Stop();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    size_t aliveCount() const { return particles_.size(); }

    void Animate(float gameDelta, float realDelta) override;
    Animated* AsAnimated() override { return this; }
    void Draw(DrawList& list, const ScreenBox& box, const Rect* clip) override;
    void EnabledChanged() override;
    bool Animating() const override { return playing_ || !particles_.empty() || glow_ > 0; }
    // The glow that stands in for the particles: 1 when it starts, 0 when gone.
    float glow() const { return glow_; }

private:
    struct Particle {
        Vec2 offset, velocity;
        float age, life;
        Color color;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool awoken_ = false;
    float emitted_ = 0, elapsed_ = 0;
    float glow_ = 0;
};
