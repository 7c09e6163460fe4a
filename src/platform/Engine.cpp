#include "platform/Engine.h"

#include <utility>

#include "platform/Animated.h"
#include "platform/Canvas.h"
#include "platform/SceneDrawing.h"
#include "platform/Collider2D.h"
#include "platform/EngineContext.h"
#include "platform/EventSystem.h"
#include "platform/Guarded.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "platform/WorkerPool.h"
#include "platform/WriteBehind.h"

Engine::Engine() : context_(std::make_unique<EngineContext>()) {}
Engine::~Engine() = default;

Engine& Engine::Instance() {
    static Engine engine;
    return engine;
}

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

std::shared_ptr<void>& Engine::LocalSlot(const void* key) { return context_->locals[key]; }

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

// ---- World ----

void Engine::AddRoot(std::unique_ptr<GameObject> root) {
    root->parent_ = nullptr;
    roots_.push_back(std::move(root));
}

std::unique_ptr<GameObject> Engine::DetachRoot(GameObject* root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == root) {
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    return nullptr;
}

void Engine::ForEachObject(const std::function<void(GameObject*)>& visit, bool includeInactive) const {
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (!includeInactive && !o->activeSelf_) return;
        visit(o);
        for (size_t i = 0; i < o->children_.size(); ++i) walk(o->children_[i].get());
    };
    for (size_t i = 0; i < roots_.size(); ++i) walk(roots_[i].get());
}

std::vector<GameObject*> Engine::FindAll(const std::string& name, bool includeInactive) const {
    std::vector<GameObject*> found;
    ForEachObject(
        [&](GameObject* o) {
            if (o->name == name && !o->destroyPending_) found.push_back(o);
        },
        includeInactive);
    return found;
}

GameObject* Engine::Find(const std::string& name) const {
    auto all = FindAll(name, false);
    return all.empty() ? nullptr : all.front();
}

GameObject* Engine::FindPath(const std::string& path, std::string* error) const {
    auto fail = [&](const std::string& why) -> GameObject* {
        if (error) *error = why;
        return nullptr;
    };
    if (path.empty()) return fail("empty path");
    if (path[0] != '/') {
        auto all = FindAll(path);
        if (all.empty()) return fail("no object named " + path);
        if (all.size() > 1) return fail(std::to_string(all.size()) + " objects are named " + path + "; give a path");
        return all.front();
    }
    GameObject* current = nullptr;
    size_t pos = 1;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        std::string segment = path.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        pos = next == std::string::npos ? path.size() + 1 : next + 1;
        if (segment.empty()) continue;
        const auto& candidates = current ? current->children_ : roots_;
        GameObject* match = nullptr;
        if (segment[0] == '#') {
            char* end = nullptr;
            long k = std::strtol(segment.c_str() + 1, &end, 10);
            if (*end == '\0' && k >= 0 && k < static_cast<long>(candidates.size())) match = candidates[k].get();
        } else {
            for (auto& c : candidates)
                if (c->name == segment && !c->destroyPending_) {
                    match = c.get();
                    break;
                }
        }
        if (!match) return fail("no object at " + path + " (stopped at '" + segment + "')");
        current = match;
    }
    return current ? current : fail("no object at " + path);
}

// ---- Life cycle ----

void Engine::EndBuild() {
    if (building_ == 0 || --building_ > 0) return;
    // Objects made while building wake together, in hierarchy order, like a loaded scene.
    std::vector<Ref<Behaviour>> toWake;
    ForEachObject(
        [&](GameObject* o) {
            for (auto& c : o->components_)
                if (auto* b = c->AsBehaviour(); b && (!b->awoken_ || (b->enabled() && !b->enableDelivered_)))
                    toWake.emplace_back(b);
        },
        false);
    for (auto& ref : toWake)
        if (Behaviour* b = ref.get(); b && b->gameObject()->activeInHierarchy()) WakeBehaviour(b);
}

void Engine::WakeBehaviour(Behaviour* b) {
    if (!b->awoken_) {
        b->awoken_ = true;
        Guarded("Awake", b, [b] { b->Awake(); });
    }
    if (b->enabled() && !b->enableDelivered_ && b->gameObject()->activeInHierarchy()) {
        b->enableDelivered_ = true;
        Guarded("OnEnable", b, [b] { b->OnEnable(); });
    }
}

void Engine::ComponentAdded(Component* c) {
    if (building_ > 0) return;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && c->gameObject()->activeInHierarchy()) WakeBehaviour(b);
}

void Engine::Activated(GameObject* object) {
    if (building_ > 0) return;
    std::vector<Ref<Behaviour>> list;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (!o->activeSelf_) return;
        for (auto& c : o->components_)
            if (auto* b = c->AsBehaviour()) list.emplace_back(b);
        for (auto& child : o->children_) walk(child.get());
    };
    walk(object);
    for (auto& ref : list)
        if (Behaviour* b = ref.get(); b && b->gameObject()->activeInHierarchy()) WakeBehaviour(b);
}

void Engine::Deactivated(GameObject* object) {
    std::vector<Ref<Behaviour>> list;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        for (auto& c : o->components_)
            if (auto* b = c->AsBehaviour()) list.emplace_back(b);
        for (auto& child : o->children_)
            if (child->activeSelf_) walk(child.get());
    };
    walk(object);
    for (auto& ref : list) {
        Behaviour* b = ref.get();
        if (!b) continue;
        // Routines end with their object's deactivation.
        Scheduler::StopAll(b);
        if (b->enableDelivered_) {
            b->enableDelivered_ = false;
            Guarded("OnDisable", b, [b] { b->OnDisable(); });
        }
    }
}

void Engine::QueueDestroy(Object* target) {
    if (auto* o = dynamic_cast<GameObject*>(target)) o->destroyPending_ = true;
    pendingDestroy_.emplace_back(target);
}

void Engine::Teardown(GameObject* object) {
    for (auto& child : object->children_) Teardown(child.get());
    for (auto& c : object->components_)
        if (auto* b = c->AsBehaviour()) TeardownBehaviour(b);
}

void Engine::TeardownBehaviour(Behaviour* b) {
    Scheduler::StopAll(b);
    Scheduler::CancelInvoke(b, "");
    if (b->enableDelivered_) {
        b->enableDelivered_ = false;
        Guarded("OnDisable", b, [b] { b->OnDisable(); });
    }
    if (b->awoken_) Guarded("OnDestroy", b, [b] { b->OnDestroy(); });
    Scheduler::Release(b);
}

void Engine::DestroyNow(GameObject* object) {
    Teardown(object);
    if (GameObject* p = object->parent_) {
        auto& siblings = p->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == object) {
                auto owned = std::move(*it);  // freed after the erase, outside the vector
                siblings.erase(it);
                return;
            }
    } else {
        auto owned = DetachRoot(object);
    }
}

void Engine::FlushDestroys() {
    // OnDestroy may destroy more; keep going until nothing is pending.
    for (int guard = 0; !pendingDestroy_.empty() && guard < 64; ++guard) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : batch) {
            Object* target = ref.get();
            if (!target) continue;
            if (auto* o = dynamic_cast<GameObject*>(target)) {
                DestroyNow(o);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                GameObject* owner = c->gameObject();
                if (auto* b = dynamic_cast<Behaviour*>(c)) TeardownBehaviour(b);
                std::erase_if(owner->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            }
        }
    }
}

void Engine::DestroySceneObjects() {
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad_) doomed.push_back(r.get());
    for (GameObject* o : doomed) DestroyNow(o);
}
