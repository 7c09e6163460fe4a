#pragma once
#include <optional>
#include <string>

#include "platform/Sprite.h"

// The game's files under assets/: pictures (SVG, PNG) and text. Pictures are
// cached while anything uses them, so a sprite shared by many buttons is drawn once.
namespace Assets {
const std::string& Root();
void SetRoot(const std::string& folder);

// A missing or broken picture is logged and gives a visible placeholder, never null.
SpritePtr LoadSprite(const std::string& relativePath, float rasterScale = 1);
std::optional<std::string> ReadText(const std::string& relativePath, size_t maxBytes = 4 << 20);
bool Exists(const std::string& relativePath);
size_t CachedSpriteCount();
}  // namespace Assets
