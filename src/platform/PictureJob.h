#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/Bitmap.h"

// A picture made a part at a time, so one too slow for a frame can be spread over several.
class PictureJob {
public:
    virtual ~PictureJob() = default;
    // Works on for about `ms` (0: to the end), always at least one part; true once finished.
    virtual bool Continue(double ms) = 0;
    // The pixels once finished; none when the source is bad (`error` says why).
    virtual std::optional<Bitmap> Take(std::string* error) = 0;
};

// A picture made whole at its first step.
class WholePicture : public PictureJob {
public:
    using Make = std::function<std::optional<Bitmap>(std::string* error)>;
    explicit WholePicture(Make make) : make_(std::move(make)) {}
    bool Continue(double) override {
        if (make_) pixels_ = make_(&error_), make_ = nullptr;
        return true;
    }
    std::optional<Bitmap> Take(std::string* error) override {
        Continue(0);
        if (!pixels_ && error) *error = error_;
        return std::move(pixels_);
    }

private:
    Make make_;
    std::optional<Bitmap> pixels_;
    std::string error_;
};
