/*
 * Value types for points, colours and rectangles, with the canvas size and camera distance they
 * are used with. Equality compares floats exactly, member by member, so values that differ only by
 * rounding are unequal.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        Vec3 d = target - current;
        float len = d.Length();
        // Returning target itself makes the arrival exact: from 0 to 10 in steps of 4 the values
        // are 4, 8, 10. The zero test keeps the division below sound even when maxDelta is
        // negative.
        if (len <= maxDelta || len == 0) return target;
        return current + d * (maxDelta / len);
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Takes 0xRRGGBB and ignores higher bits, alpha being separate: 0xff8000 gives r 1, g 128/255
    // and b 0.
    static constexpr Color Rgb(uint32_t hex, float a = 1) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, a};
    }
    bool operator==(const Color&) const = default;
    // A channel (0..1, clamped) as the byte a pixel holds.
    static uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner in screen pixels, y down
    bool operator==(const Rect&) const = default;
    // Edges count as inside, so a point on the border shared by two rectangles is in both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        // Rectangles that don't meet give a zero size, never a negative one: spans 0..10 and
        // 20..30 give x 20, w 0.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Strict, unlike Contains: rectangles that merely touch don't overlap.
    bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    // An empty rectangle still counts by its corner: a default one joined with {50, 50, 10, 10}
    // gives {0, 0, 60, 60}.
    Rect Union(const Rect& o) const {
        float x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return {x0, y0, std::max(x + w, o.x + o.w) - x0, std::max(y + h, o.y + o.h) - y0};
    }
};

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;
// Distance of the perspective camera: an object at local z is drawn at
// kCameraDistance / (kCameraDistance + z) of its size, about the screen centre.
inline constexpr float kCameraDistance = 1500;
