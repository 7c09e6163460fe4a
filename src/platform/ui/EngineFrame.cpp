// The engine's reset and its frame. They step every part of the platform (input onto
// the widgets, contacts, drawing, the save writer), so they are compiled here, in the
// part that sees the others; the rest of the engine (Engine.cpp) stays in the core.
#include "platform/core/Engine.h"

#include <utility>

#include "platform/core/Animated.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Guarded.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/core/Tweens.h"
#include "platform/core/WorkerPool.h"
#include "platform/draw/Canvas.h"
#include "platform/io/WriteBehind.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SceneDrawing.h"

void Engine::Reset() {
    // No picture of the old engine is still being made when the fresh one starts.
    WorkerPool::Stop();
    Engine& e = Instance();
    // Routines and tweens end before the objects they drive go, so no teardown
    // sees one run; a routine's frame is freed while its owner is still whole.
    // The records (save, session, catalogue, services) stay through the teardown:
    // a scene that saves as it ends saves the real progress, never a fresh default.
    auto old = std::move(e.context_);
    e.context_ = std::make_unique<EngineContext>();
    e.context_->locals = std::move(old->locals);
    old.reset();
    for (auto& r : e.roots_) r->dontDestroyOnLoad_ = false;
    e.DestroySceneObjects();
    e.pendingDestroy_.clear();
    e.pumps_.clear();
    e.nextFrame_.clear();
    e.building_ = 0;
    // A write that fails hands its text back to its record: every one is answered while the records live.
    WriteBehind::Flush();
    // Whatever the teardown started belongs to no one: begin from nothing.
    e.context_ = std::make_unique<EngineContext>();
}

// ---- The frame ----

void Engine::Frame(double realSeconds) {
    // Clocks first: everything below reads this frame's times.
    Time::Advance(realSeconds);

    // What the frame before left for this one.
    for (auto& call : std::exchange(nextFrame_, {})) call();

    // Input before any behaviour runs, so a tap is seen by this frame's steps.
    EventSystem::ProcessInput();

    // One snapshot of what exists now: objects made during this frame's steps
    // start and update from the next frame on.
    std::vector<Ref<Behaviour>> behaviours;
    std::vector<std::pair<Ref<Component>, Animated*>> animated;
    ForEachObject(
        [&](GameObject* o) {
            for (auto& c : o->components_) {
                if (Behaviour* b = c->AsBehaviour()) behaviours.emplace_back(b);
                if (Animated* a = c->AsAnimated()) animated.push_back({Ref<Component>(c.get()), a});
            }
        },
        false);

    // Start runs once, before a behaviour's first Update.
    for (auto& ref : behaviours) {
        Behaviour* b = ref.get();
        if (b && !b->started_ && b->awoken_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            Guarded("Start", b, [b] { b->Start(); });
        }
    }
    for (auto& ref : behaviours)
        if (Behaviour* b = ref.get(); b && b->started_ && b->isActiveAndEnabled())
            Guarded("Update", b, [b] { b->Update(); });
    for (auto& ref : behaviours)
        if (Behaviour* b = ref.get(); b && b->started_ && b->isActiveAndEnabled())
            Guarded("LateUpdate", b, [b] { b->LateUpdate(); });

    // Routines and delayed calls after the per-frame steps, in the order they were started.
    Scheduler::Step(false);

    // Services deliver completions (web replies, advert results) between frames on this thread.
    for (auto& pump : pumps_) pump();
    // What the writer could not put on disk is logged here, where the log lives.
    WriteBehind::ReportFailures();

    // Tweens and animators move things after game code has had its say this frame.
    Tweens::Step(Time::deltaTime());
    for (auto& [ref, a] : animated)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled())
            a->Animate(Time::deltaTime(), Time::unscaledDeltaTime());

    // Contacts are judged on the positions everything has reached this frame.
    Physics2D::Step();

    if (drawEveryFrame_) Render();

    // Routines waiting for the end of the frame see the frame just drawn.
    Scheduler::Step(true);

    FlushDestroys();
    // A scene change happens last, so nothing of the old scene runs half a frame in the new one.
    SceneManager::ApplyPending();
}

bool Engine::Render() { return canvas_ && canvas_->Draw(SceneDrawing::Record(*this)); }
