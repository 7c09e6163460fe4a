#include "platform/Shine.h"

#include <cmath>

#include "platform/Canvas.h"
#include "platform/Time.h"

void Shine::Draw(Canvas& canvas, const ScreenBox& box, const Rect* clip) {
    Rect area = box.rect();
    Rect bounded = clip ? area.Intersect(*clip) : area;
    float phase = std::fmod(Time::unscaledTime(), period) / period;
    float bandWidth = area.w * 0.18f;
    float x = area.x - bandWidth + phase * (area.w + bandWidth * 2);
    for (int i = 0; i < 3; ++i) {
        float w = bandWidth * (1 - i * 0.3f);
        Color c{color.r, color.g, color.b, color.a * (0.4f + i * 0.3f)};
        canvas.FillRect({x + (bandWidth - w) / 2, area.y, w, area.h}, c, &bounded);
    }
}
