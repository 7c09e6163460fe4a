#include "platform/draw/Canvas.h"

#include "platform/core/Screen.h"

bool Canvas::Draw(DrawList list, Color background) {
    // What an opaque full-screen picture hides is neither made nor painted.
    auto screenCover = list.OpaqueCover(Screen::Whole());
    if (!list.MakeArt(artBudgetMs_, screenCover.value_or(0))) return false;
    Paint(list, screenCover, background);
    return true;
}
