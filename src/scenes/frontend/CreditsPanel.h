#pragma once
#include "platform/core/GameObject.h"

class Button;

// The Credits panel: the game's own credits and every third-party component with its
// licence, from assets/credits/credits.json. Built hidden; `Opener` shows it.
namespace CreditsPanel {
struct Built {
    GameObject* panel = nullptr;
    Button* close = nullptr;  // for the scene's back key: back closes the panel first
};
Built Build(GameObject* root);
// Binds a button to open the panel.
void Opener(Button* button, GameObject* panel);
}  // namespace CreditsPanel
