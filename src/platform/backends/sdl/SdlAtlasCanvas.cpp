/*
 * Draws the atlas pages and the frame through an SDL renderer, with one texture per page in
 * pages_, indexed by page number. A page must be made before it is uploaded to, drawn from or
 * copied. DrawBatch and CopyParts both turn their input into SDL vertices in the shared vertices_
 * buffer and send them in one geometry call. ShowFrame records the output size, which FrameKept
 * later compares to tell whether the last picture is still there.
 */
#include "platform/backends/sdl/SdlAtlasCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/SdlRenderTarget.h"
#include "platform/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
// The browser's canvas keeps its pixels from frame to frame when its context was made so
// (WindowCanvas asks): the context currently made is asked.
// clang-format off
EM_JS(int, DrawingBufferKept, (), {
    return typeof GLctx != 'undefined' && GLctx && GLctx.getContextAttributes().preserveDrawingBuffer ? 1 : 0;
});
// clang-format on
}  // namespace
#else
namespace {
bool DrawingBufferKept() { return false; }  // a window's buffers are swapped
}  // namespace
#endif

// Takes over the renderer, which the destructor destroys.
SdlAtlasCanvas::SdlAtlasCanvas(SDL_Renderer* renderer) : renderer_(renderer), keepsFrames_(DrawingBufferKept() != 0) {}

SdlAtlasCanvas::~SdlAtlasCanvas() {
    // Textures belong to their renderer, so they go before it does.
    DropPages();
    SDL_DestroyRenderer(renderer_);
}

bool SdlAtlasCanvas::MakePage(int page, int width, int height) {
    // A page the renderer can draw into can be merged with another on the card itself.
    SDL_Texture* t = nullptr;
    if (SDL_RenderTargetSupported(renderer_))
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    // The fallback when targets are unsupported or the first try failed. Such a page can be
    // uploaded to and drawn from, but CopyParts refuses it as a destination.
    if (!t) t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::Error(std::string("cannot create texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Slots skipped on the way hold null: making page 3 first gives four slots, the first three
    // empty.
    if (pages_.size() <= static_cast<size_t>(page)) pages_.resize(page + 1, nullptr);
    pages_[page] = t;
    return true;
}

void SdlAtlasCanvas::DropPage(int page) {
    SDL_DestroyTexture(pages_[page]);
    pages_[page] = nullptr;
}

void SdlAtlasCanvas::Upload(int page, int x, int y, int width, int height, const uint8_t* rgba, int pitch) {
    SDL_Rect r{x, y, width, height};
    SDL_UpdateTexture(pages_[page], &r, rgba, pitch);
}

void SdlAtlasCanvas::DrawBatch(int page, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                               const Rect* clip) {
    int w = 1, h = 1;
    SDL_QueryTexture(pages_[page], nullptr, nullptr, &w, &h);
    // Vertices carry texture positions in pixels while SDL wants fractions of the texture: on a
    // page 1024 wide, u = 256 becomes 0.25.
    float su = 1.0f / w, sv = 1.0f / h;
    vertices_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        vertices_[i] = {{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u * su, v.v * sv}};
    }
    if (clip) {
        int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
        // Rounded outwards so that partly covered pixels stay in: x = 10.4 with w = 5.2 ends at
        // 15.6, which gives a left edge of 10 and a width of 6. A negative size becomes 0.
        SDL_Rect r{x0, y0, std::max(0, static_cast<int>(std::ceil(clip->x + clip->w)) - x0),
                   std::max(0, static_cast<int>(std::ceil(clip->y + clip->h)) - y0)};
        SDL_RenderSetClipRect(renderer_, &r);
    }
    SDL_RenderGeometry(renderer_, pages_[page], vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (clip) SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlAtlasCanvas::CopyParts(int from, int to, const std::vector<PartCopy>& parts) {
    int access = 0, w = 1, h = 1;
    // These checks come before anything is drawn, so on false the destination page is unchanged.
    if (SDL_QueryTexture(pages_[to], nullptr, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_TARGET ||
        SDL_QueryTexture(pages_[from], nullptr, nullptr, &w, &h) != 0 ||
        SDL_SetRenderTarget(renderer_, pages_[to]) != 0)
        return false;
    // Every part in one draw of two triangles each.
    float su = 1.0f / w, sv = 1.0f / h;
    vertices_.clear();
    copyIndices_.clear();
    for (const PartCopy& p : parts) {
        int first = static_cast<int>(vertices_.size());
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            float x = static_cast<float>(p.x + dx * p.width), y = static_cast<float>(p.y + dy * p.height);
            vertices_.push_back({{static_cast<float>(p.toX + dx * p.width), static_cast<float>(p.toY + dy * p.height)},
                                 {255, 255, 255, 255},
                                 {x * su, y * sv}});
        }
        // Corners run around the rectangle, and two triangles share its diagonal. The second part
        // starts at vertex 4 and so adds 4, 5, 6, 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) copyIndices_.push_back(first + i);
    }
    // Copied as it is, transparent pixels included.
    SDL_SetTextureBlendMode(pages_[from], SDL_BLENDMODE_NONE);
    bool copied = SDL_RenderGeometry(renderer_, pages_[from], vertices_.data(), static_cast<int>(vertices_.size()),
                                     copyIndices_.data(), static_cast<int>(copyIndices_.size())) == 0;
    // DrawBatch relies on the blend mode set in MakePage and on drawing to the frame, so both are
    // put back even when the copy failed.
    SDL_SetTextureBlendMode(pages_[from], SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, nullptr);
    return copied;
}

void SdlAtlasCanvas::ClearFrame(Color c) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlAtlasCanvas::ShowFrame() {
    SDL_RenderPresent(renderer_);
    SDL_GetRendererOutputSize(renderer_, &shownWidth_, &shownHeight_);
}

// A canvas sized again has lost its pixels.
bool SdlAtlasCanvas::FrameKept() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Equal sizes alone are not enough: where buffers are swapped keepsFrames_ is false, and the
    // answer is always no.
    return keepsFrames_ && w == shownWidth_ && h == shownHeight_;
}

Bitmap SdlAtlasCanvas::ReadPixels() { return ReadRendererPixels(renderer_); }
