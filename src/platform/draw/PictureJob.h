#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Bitmap.h"

// A picture made a part at a time, so one too slow for a frame can be spread over several.
class PictureJob {
public:
    virtual ~PictureJob() = default;
    // Works on for about `ms` (0: to the end), always at least one part; true once finished.
    virtual bool Continue(double ms) = 0;
    // The pixels once finished; none when the source is bad (`error` says why).
    virtual std::optional<Bitmap> Take(std::string* error) = 0;
    // Whether it may run on a worker thread: it reads only its own data (no asset cache,
    // no engine, no SDL).
    virtual bool AnyThread() const { return false; }
};

// A picture made whole at its first step.
class WholePicture : public PictureJob {
public:
    using Make = std::function<std::optional<Bitmap>(std::string* error)>;
    explicit WholePicture(Make make, bool anyThread = false) : make_(std::move(make)), anyThread_(anyThread) {}
    bool Continue(double) override {
        if (make_) pixels_ = make_(&error_), make_ = nullptr;
        return true;
    }
    std::optional<Bitmap> Take(std::string* error) override {
        Continue(0);
        if (!pixels_ && error) *error = error_;
        return std::move(pixels_);
    }
    bool AnyThread() const override { return anyThread_; }

private:
    Make make_;
    bool anyThread_;
    std::optional<Bitmap> pixels_;
    std::string error_;
};
