/*
 * Animates a standing figure: breathing, blinking, swaying layers, and short reactions to being
 * dressed or winning. Start records the rest pose, and each Update then computes the whole pose
 * afresh from that record and the running clock, so errors never build up. Worn and Win only set
 * the pose and its start time; Apply does the moving. With reduced motion on, the rest pose is put
 * back instead.
 */
#include "effects/ModelIdle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Motion.h"
#include "platform/core/Time.h"
#include "platform/ui/Shine.h"

namespace {
constexpr double kTau = 6.283185307179586;
constexpr float kDegToRad = 3.14159265f / 180.0f;
// How much she moves: small enough that a look is judged as it was styled.
constexpr float kBreathTall = 0.004f, kBreathWide = 0.0015f;
constexpr float kSwayDegrees = 0.6f, kSwayLag = 0.9f;  // the dupatta follows the skirt a little late
constexpr float kWearingTurn = 0.07f;                  // narrower for a moment, as if turning
constexpr float kWearingKick = 1.5f;                   // degrees the skirt swings with the turn
constexpr float kWinnerLean = 2.5f, kWinnerTall = 0.02f;
// A layer holds still while its shine sweeps (a turned picture only glows), then eases back into
// the sway; it starts shining as its picture changes, so the stop is not seen.
constexpr float kSwayBackPerSecond = 2;

// The period is in the same unit as t and the lag is in radians: with a period of 4 and no lag, t
// = 1 gives the peak, 1.
float Wave(double t, float every, float lag = 0) { return static_cast<float>(std::sin(kTau * t / every - lag)); }

float SmoothStep(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}
}  // namespace

ModelIdle::ModelIdle() {
    Op("Worn", &ModelIdle::Worn);
    Op("Win", &ModelIdle::Win);
}

// The player's Reduced motion setting is the one switch.
bool ModelIdle::MotionOn() { return !Motion::Reduced(); }

void ModelIdle::Start() {
    KeepRest();
    ShowRest();
}

// Runs once, since a second reading could take a moved pose for the rest. The layer list is
// completed first because rest_.sway and swayWeight_ share its indices; changing sway afterwards
// would break that match.
void ModelIdle::KeepRest() {
    if (hasRest_) return;
    hasRest_ = true;
    if (GameObject* b = body.get())
        for (const auto& child : b->children())
            if (std::find(swayNames.begin(), swayNames.end(), child->name) != swayNames.end())
                sway.emplace_back(child.get());
    if (GameObject* b = body.get()) rest_.position = b->transform.localPosition, rest_.scale = b->transform.localScale;
    if (GameObject* b = brows.get()) rest_.brows = b->transform.localPosition;
    for (const Ref<GameObject>& layer : sway) rest_.sway.push_back(layer ? layer->transform.localEulerAngles.z : 0.0f);
    swayWeight_.assign(sway.size(), 1.0f);
}

// Winning is final: a later wear does not end it. Another wear during the turn starts the turn
// again.
void ModelIdle::Worn() {
    if (pose_ == Pose::Winner) return;
    pose_ = Pose::Wearing;
    poseStart_ = clock_;
}

void ModelIdle::Win() {
    pose_ = Pose::Winner;
    poseStart_ = clock_;
}

bool ModelIdle::blinking() const { return MotionOn() && std::fmod(clock_, kBlinkEvery) >= kBlinkEvery - kBlinkFor; }

void ModelIdle::Update() {
    // The clock runs even with motion off, so a wearing turn begun then does not wait to be played
    // in full later.
    clock_ += Time::deltaTime();
    if (!MotionOn()) {
        ShowRest();
        return;
    }
    Apply();
}

void ModelIdle::ShowRest() {
    if (!hasRest_) return;
    if (GameObject* b = body.get()) {
        // The position is restored only where PlaceBody would change it; otherwise it is left as
        // it stands.
        if (keepSoles) b->transform.localPosition = rest_.position;
        b->transform.localScale = rest_.scale;
        b->transform.localEulerAngles.z = 0;
    }
    if (GameObject* l = lids.get()) l->SetActive(false);
    if (GameObject* b = brows.get()) b->transform.localPosition = rest_.brows;
    for (size_t i = 0; i < sway.size(); ++i)
        if (GameObject* layer = sway[i].get()) layer->transform.localEulerAngles.z = rest_.sway[i];
}

void ModelIdle::ShowRestOf(GameObject& model) {
    if (auto* idle = model.GetComponent<ModelIdle>()) idle->ShowRest();
}

void ModelIdle::Apply() {
    float widen = 1 + kBreathWide * Wave(clock_, kBreathEvery);
    float tall = 1 + kBreathTall * Wave(clock_, kBreathEvery);
    float lean = 0, brow = 0, kick = 0;
    float u = static_cast<float>(clock_ - poseStart_);
    if (pose_ == Pose::Wearing && u >= kWearingFor) pose_ = Pose::Rest;
    if (pose_ == Pose::Wearing) {
        float f = u / kWearingFor;
        // Rises from 0 to 1 at half time and falls back, so the width dips to 0.93 of its
        // breathing value and returns without a jump.
        float e = std::sin(3.14159265f * f);
        widen *= 1 - kWearingTurn * e;
        brow = e;
        // One full swing that dies away: 1.125 degrees at a quarter of the time, 0 at half, -0.375
        // at three quarters.
        kick = kWearingKick * Wave(f, 1) * (1 - f);
    } else if (pose_ == Pose::Winner) {
        // SmoothStep clamps at 1, so the lean and the extra height are held for as long as she is
        // the winner.
        float e = SmoothStep(u / kWinnerIn);
        lean = kWinnerLean * e;
        tall *= 1 + kWinnerTall * e;
        brow = e;
    }
    PlaceBody(widen, tall, lean);
    if (GameObject* l = lids.get()) l->SetActive(blinking());
    if (GameObject* b = brows.get()) b->transform.localPosition = rest_.brows + Vec3{0, kBrowLift * brow, 0};
    float step = kSwayBackPerSecond * Time::deltaTime();
    for (size_t i = 0; i < sway.size(); ++i) {
        GameObject* layer = sway[i].get();
        if (!layer) continue;
        const auto* shine = layer->GetComponent<Shine>();
        float& weight = swayWeight_[i];
        // From 0 the weight takes half a second to return to 1. It scales the kick as well, so a
        // shining layer stays at its rest angle.
        weight = shine && shine->enabled() ? 0 : std::min(1.0f, weight + step);
        float swing = kSwayDegrees * Wave(clock_, kSwayEvery, kSwayLag * static_cast<float>(i)) + kick;
        layer->transform.localEulerAngles.z = rest_.sway[i] + weight * swing;
    }
}

// Scaled and leant about her soles, so she never floats or slides.
void ModelIdle::PlaceBody(float widen, float tall, float lean) {
    GameObject* b = body.get();
    if (!b) return;
    Transform& t = b->transform;
    t.localScale = {rest_.scale.x * widen, rest_.scale.y * tall, rest_.scale.z};
    t.localEulerAngles.z = lean;
    if (!keepSoles) return;
    float h = solesY * t.localScale.y, r = lean * kDegToRad;
    Vec3 soles{-h * std::sin(r), h * std::cos(r), 0};
    // Moves the body by the gap between the soles' resting place and their scaled, turned one.
    // With solesY -400, scale 1, tall 1.02 and no lean, they would drop to -408, so the body goes
    // up by 8.
    t.localPosition = rest_.position + Vec3{0, solesY * rest_.scale.y, 0} - soles;
}
