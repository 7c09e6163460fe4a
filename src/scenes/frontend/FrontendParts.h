#pragma once
#include <string>

#include "platform/core/GameObject.h"

class Image;
class Text;

// Pieces the front-end scenes share. They only create objects, set fields and
// bind buttons; the rules stay in the controllers.
namespace FrontendParts {
// A white pill with a coin and the balance; returns the balance text (named `textName`).
Text* CoinBar(GameObject* parent, Vec3 at, const std::string& textName);

// A full-screen notice with a title, a line of text and a button that closes it. Starts hidden.
GameObject* Notice(const std::string& name, GameObject* parent, const std::string& title, const std::string& body,
                   const std::string& buttonLabel);

// A full-screen loading screen with its bar; starts hidden. `bar` receives the filled image.
GameObject* LoadingScreen(const std::string& name, GameObject* parent, const std::string& barName, Image** bar);

// A gentle, endless breathing of the object's scale.
void Pulse(GameObject* object, float amount, float period);
}  // namespace FrontendParts
