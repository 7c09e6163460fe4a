#pragma once

class Engine;
class GameObject;

// A scene's pictures made ahead of its first frames.
namespace SceneArt {
// Starts the pictures its images will draw, each at the size it will be drawn, on the
// workers (those that may be made there): a new scene then waits less for its art.
// canvasComing: none is set yet, but one is being made to draw them.
void Start(const Engine& engine, bool canvasComing = false);
// The same for the images under one object as it is shown, those its clip hides
// included: a list opened makes the entries a drag will bring in on the workers.
void StartUnder(const Engine& engine, const GameObject& object);
}  // namespace SceneArt
