#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Bitmap.h"
#include "platform/core/Math.h"
#include "platform/draw/PictureJob.h"

// Turning files and text into pixels: SVG on librsvg, the rest on the SDL libraries.
namespace Raster {
// Rasterises SVG text at exactly width × height pixels.
std::optional<Bitmap> Svg(const std::string& svgText, int width, int height, std::string* error = nullptr);
// The same in parts, for a picture too slow for one frame: librsvg makes it whole at the
// first step; the browser's nanosvg a band of rows a step.
std::unique_ptr<PictureJob> SvgInParts(std::string svgText, int width, int height);
// Decodes PNG from memory.
std::optional<Bitmap> Decode(const std::string& bytes, std::string* error = nullptr);

struct TextStyle {
    int pixelSize = 40;
    bool bold = false;
    Color color{1, 1, 1, 1};
    int wrapWidth = 0;  // 0: one line
    int align = 1;      // 0 left, 1 centre, 2 right (for wrapped lines)
};
Bitmap Text(const std::string& utf8, const TextStyle& style);
Vec2 MeasureText(const std::string& utf8, int pixelSize, bool bold);
// Whether the font could be opened; without it text draws nothing.
bool FontAvailable();
// Closes the fonts (at exit).
void Shutdown();
}  // namespace Raster
