#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/draw/Sprite.h"
#include "platform/io/AssetSource.h"

// The game's files under assets/: pictures (SVG, PNG) and text. Pictures are
// cached while anything uses them, so a sprite shared by many buttons is drawn once.
namespace Assets {
const std::string& Root();
void SetRoot(const std::string& folder);
// Reads the assets from the first of: $DRESSUP_ASSETS, `installed` when that folder
// exists, the folder compiled in (the source tree's, or /assets in the browser).
// One log line says which.
void ChooseRoot(const std::string& installed);
// What reads the files under the root: the backend's (SDL's RWops, which an app package
// can serve); plain files until one is set. Set once at start.
void SetSource(std::unique_ptr<AssetSource> source);

// A missing or broken picture is logged and gives a visible placeholder, never null.
SpritePtr LoadSprite(const std::string& relativePath, float rasterScale = 1);
std::optional<std::string> ReadText(const std::string& relativePath, size_t maxBytes = 4 << 20);
bool Exists(const std::string& relativePath);
// A folder the game has but not yet (the browser fetches it behind the first screen): a file
// under it is coming, not missing, until Arrived ends the wait, whether its files came or not.
void ExpectLater(const std::string& folder);
void Arrived(const std::string& folder);
bool Coming(const std::string& relativePath);
size_t CachedSpriteCount();
}  // namespace Assets
