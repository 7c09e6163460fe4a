/*
 * Stacks the materials' textures in the same box, later ones over earlier ones.
 */
#include "platform/Renderers.h"

#include "platform/Canvas.h"

void Renderer::Draw(Canvas& canvas, const ScreenBox& box, const Rect* clip) {
    for (auto& m : materials)
        if (m.mainTexture) canvas.DrawSprite(*m.mainTexture, {0, 0, 1, 1}, box.rect(), box.rotation, color, clip);
}
