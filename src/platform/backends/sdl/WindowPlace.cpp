#include "platform/backends/sdl/WindowPlace.h"

#include <algorithm>

#include "platform/io/Prefs.h"

namespace {
constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";
constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
// Smaller than this, a kept size is taken for a mistake rather than a wish.
constexpr int kSmallest = 160;
// A window whose title bar is this much on a display can still be dragged back.
constexpr int kGrip = 64;
}  // namespace

std::optional<WindowPlace> WindowPlace::Kept() {
    if (!PlayerPrefs::HasKey(kWidth) || !PlayerPrefs::HasKey(kHeight)) return std::nullopt;
    WindowPlace place{PlayerPrefs::GetInt(kX), PlayerPrefs::GetInt(kY), PlayerPrefs::GetInt(kWidth),
                      PlayerPrefs::GetInt(kHeight)};
    if (place.width < kSmallest || place.height < kSmallest) return std::nullopt;
    return place;
}

void WindowPlace::Keep() const {
    if (width < kSmallest || height < kSmallest) return;
    PlayerPrefs::SetInt(kX, x);
    PlayerPrefs::SetInt(kY, y);
    PlayerPrefs::SetInt(kWidth, width);
    PlayerPrefs::SetInt(kHeight, height);
}

bool WindowPlace::OnDisplay(int dx, int dy, int dw, int dh) const {
    int left = std::max(x, dx), right = std::min(x + width, dx + dw);
    return right - left >= kGrip && y >= dy && y + kGrip <= dy + dh;
}
