/*
 * Draws every textured material into the same box, later ones over earlier ones.
 */
#include "platform/ui/Renderers.h"

#include "platform/draw/DrawList.h"

void Renderer::Draw(DrawList& list, const ScreenBox& box, const Rect* clip) {
    for (auto& m : materials)
        if (m.mainTexture) list.DrawSprite(*m.mainTexture, {0, 0, 1, 1}, box.rect(), box.rotation, color, clip);
}
