/*
 * Animate emits, moves and retires particles, and Draw turns their offsets into squares or sprites
 * about the box's centre. Offsets are y up and unscaled until drawn, so living particles follow
 * the object. With reduced motion Play lights the glow instead of starting emission, and Animate
 * runs it down in real time.
 */
#include "platform/ui/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Motion.h"
#include "platform/core/Random.h"
#include "platform/draw/DrawList.h"

void ParticleSystem::Play() {
    elapsed_ = emitted_ = 0;
    if (Motion::Reduced()) {
        glow_ = 1;
        return;
    }
    playing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::EnabledChanged() {
    if (!enabled()) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particles_.size() < 2000; ++i) {
        // Up is 90 degrees and half the spread lies on each side: a spread of 60 gives angles from
        // 60 to 120.
        float angle = (90 + Random::Range(-spread / 2, spread / 2)) * 3.14159265f / 180;
        float speed = Random::Range(speedMin, speedMax);
        Color c = colors.empty() ? color : colors[Random::Range(0, static_cast<int>(colors.size()))];
        particles_.push_back(
            {{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, lifetime * Random::Range(0.6f, 1.0f), c});
    }
}

void ParticleSystem::Animate(float dt, float realDelta) {
    // Faded before the first Play below, so a glow lit in this call is still drawn at full
    // strength.
    glow_ = std::max(0.0f, glow_ - realDelta / Motion::kFadeSeconds);
    if (playOnAwake && !awoken_) Play();
    awoken_ = true;
    if (playing_) {
        elapsed_ += dt;
        float target = rate * elapsed_;
        // Whole particles only, the fraction carried over: at 30 a second and steps of 1/60, the
        // first step has 0.5 due and emits none, the second reaches 1 and emits one.
        int n = static_cast<int>(target - emitted_);
        if (n > 0) {
            Emit(n);
            emitted_ += n;
        }
        if (!loop && elapsed_ >= duration) playing_ = false;
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.offset = p.offset + p.velocity * dt;
    }
    // Retiring at full age here keeps the fade in Draw above zero.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::Draw(DrawList& list, const ScreenBox& box, const Rect* clip) {
    if (glow_ > 0) {
        float s = size * 4 * box.scale;
        Rect r{box.center.x - s / 2, box.center.y - s / 2, s, s};
        Color c = colors.empty() ? color : colors.front();
        c.a *= glow_ * color.a * 0.8f;
        if (sprite) list.DrawSprite(*sprite, {0, 0, 1, 1}, r, 0, c, clip);
        else list.FillRect(r, c, clip);
    }
    for (auto& p : particles_) {
        float fade = 1 - p.age / p.life;
        float s = size * box.scale;
        Rect r{box.center.x + p.offset.x * box.scale - s / 2, box.center.y - p.offset.y * box.scale - s / 2, s, s};
        Color c{p.color.r, p.color.g, p.color.b, p.color.a * fade * color.a};
        if (sprite) list.DrawSprite(*sprite, {0, 0, 1, 1}, r, p.age * 90, c, clip);
        else list.FillRect(r, c, clip);
    }
}
