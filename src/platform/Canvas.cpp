#include "platform/Canvas.h"

bool Canvas::Draw(DrawList list, Color background) {
    // What an opaque full-screen picture hides is neither made nor painted.
    auto screenCover = list.OpaqueCover({0, 0, kCanvasWidth, kCanvasHeight});
    if (!list.MakeArt(artBudgetMs_, screenCover.value_or(0))) return false;
    Paint(list, screenCover, background);
    return true;
}
