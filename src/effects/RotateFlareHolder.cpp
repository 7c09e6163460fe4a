#include "effects/RotateFlareHolder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
// Turns about the object's own axes compose as rotations, not as added angles,
// so they go through a quaternion. Euler angles apply z, then x, then y.
struct Quat {
    double x = 0, y = 0, z = 0, w = 1;
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
};

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

Quat FromEuler(Vec3 e) {
    double hx = e.x * kDegToRad / 2, hy = e.y * kDegToRad / 2, hz = e.z * kDegToRad / 2;
    Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quat qy{0, std::sin(hy), 0, std::cos(hy)};
    Quat qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

float Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    return static_cast<float>(d >= 360.0 ? 0.0 : d);
}

Vec3 ToEuler(const Quat& q) {
    double sinX = std::clamp(2 * (q.w * q.x - q.y * q.z), -1.0, 1.0);
    double ax = std::asin(sinX), ay, az;
    if (std::abs(sinX) < 0.9999) {
        ay = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        az = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
        // Looking straight up or down: y and z turn about the same line; keep it all in y.
        ay = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
        az = 0;
    }
    return {Wrap360(ax / kDegToRad), Wrap360(ay / kDegToRad), Wrap360(az / kDegToRad)};
}
}  // namespace

void RotateFlareHolder::Update() {
    const float t = Time::deltaTime();
    if (t == 0) return;
    Quat q = FromEuler(transform().localEulerAngles);
    q = q * FromEuler({0, -60 * t, 0});
    q = q * FromEuler({-30 * t, 0, 0});
    q = q * FromEuler({0, 0, -12 * t});
    transform().localEulerAngles = ToEuler(q);
}
