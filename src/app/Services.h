#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Canvas;
class Overlay;

// What every way of running the game sets up alike: the per-frame service pumps,
// the adverts, and the driver's screenshots.
using AdsHook = std::function<bool(const std::vector<std::string>&, std::string*)>;

// Adverts answer from the script in automation, from an in-game panel otherwise.
// Returns the driver's hook for scripted adverts (empty for the panel).
AdsHook InstallServices(bool scriptedAds, std::unique_ptr<Overlay>& overlay);

// Draws the current frame offscreen and writes it as a PNG.
bool SaveScreenshot(std::unique_ptr<Canvas>& offscreen, const std::string& path, std::string* error);
