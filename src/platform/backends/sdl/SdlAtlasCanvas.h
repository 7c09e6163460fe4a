#pragma once
#include <SDL.h>

#include <vector>

#include "platform/draw/AtlasCanvas.h"

// The atlas canvas on an SDL renderer: a graphics card's, or the browser's WebGL.
class SdlAtlasCanvas : public AtlasCanvas {
public:
    explicit SdlAtlasCanvas(SDL_Renderer* renderer);  // the canvas owns it
    ~SdlAtlasCanvas() override;
    SDL_Renderer* renderer() const { return renderer_; }
    Bitmap ReadPixels() override;

protected:
    bool MakePage(int page, int width, int height) override;
    void DropPage(int page) override;
    void Upload(int page, int x, int y, int width, int height, const uint8_t* rgba, int pitch) override;
    bool CopyParts(int from, int to, const std::vector<PartCopy>& parts) override;
    void DrawBatch(int page, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                   const Rect* clip) override;
    void ClearFrame(Color color) override;
    void ShowFrame() override;
    bool FrameKept() override;

private:
    SDL_Renderer* renderer_;
    bool keepsFrames_;                      // the renderer's screen is not cleared or swapped between frames
    int shownWidth_ = 0, shownHeight_ = 0;  // the screen's pixels when the last frame was shown
    std::vector<SDL_Texture*> pages_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> copyIndices_;
};
