#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/draw/Canvas.h"
#include "platform/draw/RectPacker.h"
#include "platform/draw/Sprite.h"

// A canvas for a graphics card. Pictures are trimmed to the pixels they draw and
// packed into a few large textures (pages); a frame's quads are gathered, then sent as
// a few batches of triangles, tints on the vertex colours and rectangles filled from a
// white patch on every page. A quad joins the latest batch of its page that nothing
// drawn since overlaps, and pictures move between pages (on the card) when a frame
// still switches pages often, so a scene settles into a few batches. Once a picture is
// on a page its CPU copy is let go (the sprite makes it again if a software canvas
// asks). Backends only make pages, upload into them, copy between them and draw batches.
class AtlasCanvas : public Canvas {
public:
    struct Vertex {
        float x, y;  // canvas pixels
        float u, v;  // page pixels
        uint8_t r, g, b, a;
    };
    // A part of one page copied to another, pixel for pixel.
    struct PartCopy {
        int x, y, width, height;
        int toX, toY;
    };
    static constexpr int kPageSize = 2048;
    static constexpr int kNone = -1;
    // Draws a frame may ask of the card, the clear and pictures copied between pages included.
    static constexpr int kDrawsAFrame = 8;

    // Bytes of every page alive.
    size_t PageBytes() const;
    // Pages and pictures are made and uploaded again from the next frame on.
    void DeviceLost() override;
    // Pictures the last frame did not draw go (they are made again when drawn).
    void ReleaseCaches() override;

    // Whether a picture's own pixels go once they are on a page. A picture evicted and
    // drawn again is then rasterised again: cheap with librsvg, tens of milliseconds
    // with the browser build's rasteriser, which keeps them.
    static void SetReleaseUploadedPixels(bool release) { releaseUploaded_ = release; }

protected:
    void Paint(DrawList& list, std::optional<size_t> screenCover, Color background) override;
    // A new page of this size, its pixels not yet defined; false when the backend cannot make one.
    virtual bool MakePage(int page, int width, int height) = 0;
    virtual void DropPage(int page) = 0;
    // Rows `pitch` bytes apart.
    virtual void Upload(int page, int x, int y, int width, int height, const uint8_t* rgba, int pitch) = 0;
    // Copies parts of one page to another in one draw; false when the backend cannot.
    virtual bool CopyParts(int from, int to, const std::vector<PartCopy>& parts) = 0;
    // Triangles from `page`, three indices each; within `clip` when there is one.
    virtual void DrawBatch(int page, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                           const Rect* clip) = 0;
    virtual void ClearFrame(Color color) = 0;
    // Whether the screen still holds the last frame shown, pixel for pixel: then a frame
    // draws only where it differs from that one.
    virtual bool FrameKept() { return false; }
    virtual void ShowFrame() = 0;
    // Every page goes: the backend's destructor calls it while it can still drop them.
    void DropPages();

private:
    // Where the pictures sit (AtlasLayout.cpp).
    struct Page {
        int width = 0, height = 0;
        bool alive = false;
        RectPacker packer;
        int live = 0;  // pictures on it, its white patch counted
    };
    struct Entry {
        uint64_t key;
        int page;
        int u, v;            // where the stored part starts on the page
        int x0, y0, x1, y1;  // the stored part, in the picture's pixels (its rim may lie past them)
        int width, height;   // the picture's pixels
        int version;
        uint64_t lastUse;
    };
    const Entry* EntryFor(const Sprite& sprite, int level);
    // A free place of this size on some page (a new one if none has room), the page of
    // the picture drawn just before first, so pictures drawn one after another share a page.
    bool Place(int width, int height, int* page, int* u, int* v);
    bool PlaceOn(Page& p, int width, int height, int* u, int* v);
    int NewPage(int width, int height);
    void DropOne(int page);
    void Forget(uint64_t key);
    void EvictUnusedFor(uint64_t frames);
    bool NearlyFull() const;
    // Between frames: pictures not drawn for a while go, and sparse pages are packed onto fewer.
    void Tidy();
    // Fewer pages when the pictures fit: the sparsest emptied into the others' room, or
    // else all packed again onto new pages. When the last frame switched pages often, as
    // many pages laid out again in drawing order. True when pictures moved.
    bool Compact();
    // The pictures of a batch drawn between batches of one other page move to that page
    // when it has room. True when pictures moved.
    bool Regroup();
    bool MoveTo(const std::vector<uint64_t>& keys, int to);
    // Moves cost a draw for each page they copy from to each they copy to, within what the
    // frame's own batches leave of kDrawsAFrame; what does not fit moves in a later frame.
    struct Move {
        uint64_t key;
        int from, to;
        RectPacker::Box box;  // the place on `to`
    };
    static int CopyDraws(const std::vector<Move>& moves);
    bool FitsAfter(const std::vector<Move>& moves);
    bool CopyAll(const std::vector<Move>& moves);

    // The frame being drawn (AtlasCanvas.cpp). A quad's page coordinates are relative to
    // its picture's place until the frame is batched, so pictures may move until then.
    // A picture drawn only where it has pixels is several quads: its corners are
    // `count` fours in `corners_` from `first`.
    struct Quad {
        uint64_t key;  // the picture's entry; 0: a filled rectangle, drawn from any page
        size_t first, count;
        bool clipped;
        Rect clip;
        Rect bounds;
    };
    struct Batch {
        int page;
        bool clipped;
        Rect clip;
        Rect bounds;                 // of every quad in it
        std::vector<Rect> quads;     // each quad's bounds
        std::vector<uint64_t> keys;  // the pictures it draws
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    static constexpr int kAny = -2;           // a batch of filled rectangles only, not yet on a page
    static constexpr size_t kFewBatches = 4;  // more a frame, and pictures move
    // `drawn`: false when the picture is only kept on its page this frame.
    void AddSprite(const Sprite& sprite, int level, Rect source, Rect destination, float rotation, Color tint,
                   const Rect* clip, bool drawn);
    void AddFill(Rect destination, Color color, const Rect* clip);
    void AddCorners(Rect part, Rect uv, uint8_t r, uint8_t g, uint8_t b, uint8_t a, float rotation, float cs, float sn,
                    float cx, float cy);
    // The quads' corners from `first` on in corners_ are one picture's (or fill's).
    void AddQuad(uint64_t key, const Rect* clip, size_t first);
    // The parts of [x0, x1) × [y0, y1) (a picture's pixels) its coverage says have pixels:
    // nothing is filled where a picture draws nothing, which costs a software GL dearly.
    struct PartRect {
        int x0, y0, x1, y1;
    };
    const std::vector<PartRect>& DrawnParts(const Sprite::Coverage& coverage, int x0, int y0, int x1, int y1);
    // The frame gathered goes out: batched, pictures moved if it switches pages often, drawn, shown.
    void Present();
    void MakeBatches();
    void DrawBatches();

    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t changes_ = 0, compactedAt_ = 0;  // pictures placed or forgotten, and when Compact last tried
    bool compactDue_ = false;                 // Tidy asks, the next frame packs (its draws known by then)
    int copies_ = 0;                          // copy draws asked for this frame
    std::vector<Quad> quads_;
    std::vector<Vertex> corners_;  // of this frame's quads
    std::vector<PartRect> parts_;
    std::unique_ptr<DrawList> shown_;  // the last frame's, with the screen it was drawn for
    Rect shownScreen_;
    std::optional<Rect> redraw_;                     // the part of the screen this frame draws; none: all of it
    std::vector<std::pair<int, int>> runs_, above_;  // DrawnParts' rows
    int lastPage_ = kNone;                           // of the last picture drawn this frame
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;  // the batches of this frame; those after keep their storage for the next
    static inline bool releaseUploaded_ = true;  // the build's choice, for the whole process
};
