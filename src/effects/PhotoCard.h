#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/draw/Sprite.h"
#include "platform/io/Texts.h"

// What a photo card shows: the model's layers back to front (each over the whole
// model frame), the mode's title, the date and, once judged, the score.
struct PhotoCardFacts {
    std::vector<SpritePtr> layers;
    std::string title;
    std::string date;   // local "yyyy-MM-dd HH:mm:ss"; shown as "5 March 2024"
    std::string score;  // empty: no score line
};

// The picture the player keeps and shares: the look at full size in a frame,
// drawn offscreen from a small tree of its own, never from the screen.
namespace PhotoCard {
inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 1920;
inline constexpr std::string_view kGameName = Texts::Key("photo.gameName");
inline constexpr const char* kBaseFigure = "art/model/base.svg";
inline constexpr const char* kHead = "art/model/head.svg";
inline constexpr const char* kBrows = "art/model/brows.svg";  // the head is drawn without them

// kWidth × kHeight; empty (logged) when it cannot be drawn.
Bitmap Make(const PhotoCardFacts& facts);
// "2024-03-05 14:07:09" reads "5 March 2024"; anything else is shown as it is.
std::string DateLine(const std::string& stamp);
// The model's bare figure, her head and brows, then each item picture (under assets/): a look kept
// by its items, dressed again.
std::vector<SpritePtr> Dressed(const std::vector<std::pair<std::string, std::string>>& items);
}  // namespace PhotoCard
