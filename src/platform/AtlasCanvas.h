#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Canvas.h"

// A canvas for a graphics card. Pictures are trimmed to the pixels they draw and
// packed into a few large textures (pages); consecutive draws from one page go out as
// one batch of triangles, tints on the vertex colours and rectangles filled from a
// white patch on the page. Once a picture is on a page its CPU copy is let go (the
// sprite makes it again if a software canvas asks). Backends only make pages, upload
// into them and draw batches.
class AtlasCanvas : public Canvas {
public:
    struct Vertex {
        float x, y;  // canvas pixels
        float u, v;  // page pixels
        uint8_t r, g, b, a;
    };
    static constexpr int kPageSize = 2048;
    static constexpr int kNone = -1;

    void Clear(Color color) override;
    void DrawSprite(const Sprite& sprite, Rect source, Rect destination, float rotation, Color tint,
                    const Rect* clip) override;
    void FillRect(Rect destination, Color color, const Rect* clip) override;
    void Present() override;

    // Bytes of every page alive.
    size_t PageBytes() const;

    // Whether a picture's own pixels go once they are on a page. A picture evicted and
    // drawn again is then rasterised again: cheap with librsvg, tens of milliseconds
    // with the browser build's rasteriser, which keeps them.
    static void SetReleaseUploadedPixels(bool release) { releaseUploaded_ = release; }

protected:
    // A new page of this size, its pixels not yet defined; false when the backend cannot make one.
    virtual bool MakePage(int page, int width, int height) = 0;
    virtual void DropPage(int page) = 0;
    virtual void Upload(int page, int x, int y, int width, int height, const uint8_t* rgba) = 0;
    // Triangles from `page`, three indices each; within `clip` when there is one.
    virtual void DrawBatch(int page, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                           const Rect* clip) = 0;
    virtual void ClearFrame(Color color) = 0;
    virtual void ShowFrame() = 0;
    // Every page goes: the backend's destructor calls it while it can still drop them.
    void DropPages();

private:
    struct Shelf {
        int y, height, used;
        std::vector<std::pair<int, int>> holes;  // x and width of places given back
    };
    struct Page {
        int width = 0, height = 0;
        bool alive = false;
        std::vector<Shelf> shelves;
        int top = 0;   // below the last shelf
        int live = 0;  // pictures still on it
    };
    struct Entry {
        int page;
        int u, v;            // where the stored part starts on the page
        int x0, y0, x1, y1;  // the stored part, in the picture's pixels
        int width, height;   // the picture's pixels
        int version;
        uint64_t lastUse;
    };
    const Entry* EntryFor(const Sprite& sprite, int level);
    // A free place of this size on some page (a new one if none has room).
    bool Place(int width, int height, int* page, int* u, int* v);
    bool PlaceOn(Page& p, int width, int height, int* u, int* v);
    int NewPage(int width, int height);
    void Forget(uint64_t key);
    void EvictUnusedFor(uint64_t frames);
    // Adds a quad (corners in drawing order around it) to the batch for `page`.
    void AddQuad(int page, const Rect* clip, const Vertex (&corners)[4]);
    void Flush();

    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 0;
    // The batch being gathered.
    int batchPage_ = kNone;
    bool batchClipped_ = false;
    Rect batchClip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    static inline bool releaseUploaded_ = true;
};
