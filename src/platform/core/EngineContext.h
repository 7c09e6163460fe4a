#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Tweens.h"

class Behaviour;
class Button;
class Collider2D;
class ScrollView;
class Slider;
class SwipeArea;
class Sprite;
struct AudioClip;

// Everything the running engine remembers between frames, in one object the
// engine owns (Engine::context()). A fresh engine is a fresh EngineContext:
// nothing here outlives Engine::Reset. Each subsystem reads its own part only;
// game code goes through the subsystems' functions and never includes this.

struct TimeState {
    double gameTime = 0, realTime = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    int frames = 0;
};

struct InputState {
    std::deque<Input::PointerEvent> queued;
    bool held = false, down = false, up = false;
    Vec2 position;
    bool multiTouch = true;
    int activePointer = -1;
    int queuedBacks = 0;
    bool queuedReturn = false;  // the page shown again after a while away
    bool returned = false;
    bool backDown = false;
};

// What a tween drives on its owner. A new tween of a property replaces the
// owner's earlier one, so two moves never fight over an object; a Value tween
// drives something only its caller knows and replaces nothing.
enum class TweenProperty { None, Position, Scale, Fill };

struct Tween {
    Tweens::TweenId id;
    Ref<Object> owner;
    const Object* ownerKey;
    TweenProperty property;
    float duration;
    double elapsed = 0;
    Ease ease;
    std::function<void(float)> apply;  // receives progress 0..1 after easing
    Tweens::Callback onComplete;
    bool dead = false;
};

struct TweenState {
    std::vector<std::unique_ptr<Tween>> tweens;
    Tweens::TweenId nextId = 1;
};

struct RunningRoutine {
    RoutineId id;
    Ref<Behaviour> owner;
    const Behaviour* ownerKey;
    Routine routine;
    bool stopped = false;
    bool stepping = false;
};

struct PendingCall {
    Ref<Behaviour> owner;
    const Behaviour* ownerKey;
    std::string operation;
    double due;
    float repeatRate;  // 0: once
    bool cancelled = false;
};

struct SchedulerState {
    std::deque<std::unique_ptr<RunningRoutine>> running;
    std::deque<PendingCall> pending;
    RoutineId nextId = 1;
};

// The loaded scene and the load asked for; the registered builders are the
// program's, not the engine's, and stay with SceneManager.
struct SceneState {
    std::string activeScene;
    std::string pendingScene;
    std::shared_ptr<AsyncOperation> pendingAsync;
    std::string asyncScene;
    int loads = 0;
};

// The press the pointer is in the middle of.
struct EventState {
    Ref<Button> pressed;
    Ref<ScrollView> scrolled;
    Ref<SwipeArea> swiped;
    Ref<Slider> slid;
    Ref<Collider2D> heldCollider;
    Vec2 pressStart, lastPosition;
    bool dragging = false;
};

// Trigger pairs touching at the last step, by instance ids.
struct PhysicsState {
    std::set<std::pair<uint64_t, uint64_t>> contacts;
};

// Pictures by path and scale, kept only while something shows them, and the
// sounds by name, kept once made.
struct AssetState {
    std::map<std::string, std::weak_ptr<Sprite>> sprites;
    std::map<std::string, std::shared_ptr<AudioClip>> sounds;
};

struct EngineContext {
    TimeState time;
    InputState input;
    TweenState tweens;
    SchedulerState scheduler;
    SceneState scenes;
    EventState events;
    PhysicsState physics;
    AssetState assets;
    // Each subsystem's and the game's own values (EngineLocal: preferences, settings,
    // services, the save, the session, the catalogue), by the address of their key.
    std::map<const void*, std::shared_ptr<void>> locals;
};
