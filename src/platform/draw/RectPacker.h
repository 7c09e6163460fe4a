#pragma once
#include <optional>
#include <vector>

// Places rectangles in a fixed area and takes them back: the free space is kept as
// every maximal free rectangle, and a rectangle goes where it leaves the shortest
// side over (tight for pictures of very different shapes; a place given back joins
// the free space around it).
class RectPacker {
public:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Box&) const = default;
    };
    RectPacker() = default;
    RectPacker(int width, int height);
    // Where a `w` × `h` rectangle goes, if anywhere.
    std::optional<Box> Insert(int w, int h);
    // A rectangle Insert gave is free again.
    void Free(const Box& box);
    // The area handed out and not given back.
    long Used() const;

private:
    void Cut(const Box& placed);
    int width_ = 0, height_ = 0;
    std::vector<Box> free_, used_;
};
