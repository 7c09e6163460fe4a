#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"

class Button;

// The one pause panel every scene shows: its title, the sound and music switches, and the
// scene's buttons one under the other (resume first), each bound to its target's operation (none:
// the scene binds it). Built hidden; it only builds and binds.
namespace PausePanelKit {
struct Choice {
    Choice(std::string name, std::string label, Color color, Behaviour* target, std::string operation)
        : name(std::move(name)),
          label(std::move(label)),
          color(color),
          target(target),
          operation(std::move(operation)) {}
    std::string name, label;
    Color color;
    Behaviour* target;
    std::string operation;
};
struct Built {
    GameObject* panel = nullptr;
    std::vector<Button*> buttons;  // in the order given
};
Built Build(GameObject* root, const std::string& name, const std::vector<Choice>& choices);
}  // namespace PausePanelKit
