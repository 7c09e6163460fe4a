#pragma once
#include <memory>
#include <optional>
#include <string>

class Canvas;
class SurfaceWindowCanvas;
struct SDL_Renderer;
struct SDL_Window;

// How a window's frames reach its screen, chosen for this machine apart from opening the
// window: SDL's renderer on a graphics card (GL, or GL ES on a phone), else the game's own
// canvas shown through the window's surface (a software GL counts as no card; the verdict is
// kept per machine so the next start need not load a GL driver to find it again).
struct WindowCanvas {
    std::unique_ptr<Canvas> canvas;
    SurfaceWindowCanvas* surface = nullptr;  // the canvas, when it is shown through the window's surface
    SDL_Renderer* renderer = nullptr;        // owned by the canvas; null on the surface path
    std::string pathName;                    // for the log and the benchmarks
};

// The canvas for window `w`; trustSoftwareGl draws with SDL's GL even on a software rasteriser
// (to measure that path). Nullopt, and why in `error`, when the window can have none.
std::optional<WindowCanvas> ChooseWindowCanvas(SDL_Window* w, bool trustSoftwareGl, std::string* error);
