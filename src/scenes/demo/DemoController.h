#pragma once
#include "platform/core/Behaviour.h"

class Text;
class Image;

// The engine's demo: a counter button, a routine ticking a clock, a tween and a
// scene change, so the window shows the engine working before the game exists.
class DemoController : public Behaviour {
public:
    DemoController();
    Ref<Text> counterText;
    Ref<Text> clockText;
    Ref<GameObject> star;
    Ref<Image> bar;
    std::string nextScene;

    void Start() override;
    void Demo_Tap();
    void Demo_Next();

private:
    Routine Clock();
    int taps_ = 0;
    bool starLeft_ = false;
};
