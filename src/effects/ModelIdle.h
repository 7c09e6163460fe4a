#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

// A model who lives on stage: she breathes, blinks every few seconds and her
// skirt and dupatta sway; an item just worn turns her a little, and the winner
// takes a pose in the spotlight. All of it moves pictures she already has, on
// game time, so a paused game holds her still and a test can count frames.
class ModelIdle : public Behaviour {
public:
    enum class Pose { Rest, Wearing, Winner };

    static constexpr float kBlinkEvery = 3.6f;  // seconds from one blink to the next
    static constexpr float kBlinkFor = 0.15f;   // the lids stay closed this long
    static constexpr float kBreathEvery = 4.2f;
    static constexpr float kSwayEvery = 3.4f;
    static constexpr float kWearingFor = 0.8f;  // the turn when an item is worn
    static constexpr float kWinnerIn = 0.5f;    // the winner's pose, reached this fast and held
    static constexpr float kBrowLift = 5;       // frame units, with a pose

    Ref<GameObject> body;                // breathes and poses
    bool keepSoles = true;               // her soles stay where they stand; off where another moves the body
    float solesY = 0;                    // the soles' height in the body's own frame
    Ref<GameObject> lids;                // shown only while she blinks
    Ref<GameObject> brows;               // lifted with a pose
    std::vector<Ref<GameObject>> sway;   // skirt and dupatta layers, swinging about the waist
    std::vector<std::string> swayNames;  // and the body's children of these names, found when she starts

    ModelIdle();
    void Start() override;
    void Update() override;
    void OnDisable() override { ShowRest(); }

    void Worn();  // a small turn: the item just put on
    void Win();   // the winner's pose, held until the scene ends
    // Everything at rest now, as the look's pictures are taken; the motion goes on next frame.
    void ShowRest();
    static void ShowRestOf(GameObject& model);
    Pose pose() const { return pose_; }
    bool blinking() const;

    // All idle motion follows Reduced motion: with it, every model stands at rest.
    static bool MotionOn();

private:
    struct Rest {
        Vec3 position, scale;
        Vec3 brows;
        std::vector<float> sway;
    };
    void KeepRest();
    void Apply();
    void PlaceBody(float widen, float tall, float lean);
    double clock_ = 0;  // game seconds since she came on stage
    double poseStart_ = 0;
    Pose pose_ = Pose::Rest;
    bool hasRest_ = false;
    Rest rest_;
    std::vector<float> swayWeight_;  // how much each layer sways now: less while it shines
};
