#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

class Canvas;
struct EngineContext;

// Owns the loaded objects and the context (clocks, input, routines, tweens,
// scene, contacts, asset caches, and every record and service the game keeps) and
// runs the frame. One instance per process; tests call Reset() between cases, and
// nothing else needs resetting.
class Engine {
public:
    static Engine& Instance();
    // Destroys every object and starts again from a fresh context: no record,
    // setting or service of the run before survives it.
    static void Reset();

    // The subsystems' state; each subsystem reaches its own part through here.
    EngineContext& context() { return *context_; }
    // The value of an EngineLocal (its key), made on first use.
    template <class T>
    T& Local(const void* key) {
        std::shared_ptr<void>& slot = LocalSlot(key);
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // The one frame; see Engine.cpp for the order of its steps and why.
    void Frame(double realSeconds);

    // Draws the scene on the canvas, also on demand for screenshots; false when nothing
    // was drawn (no canvas, or art not ready yet).
    bool Render();
    void SetCanvas(Canvas* canvas) { canvas_ = canvas; }
    Canvas* canvas() const { return canvas_; }
    void SetDrawEveryFrame(bool draw) { drawEveryFrame_ = draw; }
    // Called once a frame after routines; services pump their completions here.
    void AddFramePump(std::function<void()> pump) { pumps_.push_back(std::move(pump)); }
    // Called once, first thing in the next frame: work that may wait a frame, out of a long one.
    void AtNextFrame(std::function<void()> call) { nextFrame_.push_back(std::move(call)); }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Every object of that name in the loaded scenes, in hierarchy order.
    std::vector<GameObject*> FindAll(const std::string& name, bool includeInactive = true) const;
    GameObject* Find(const std::string& name) const;
    // "/Root/Child/#2" (a #k segment is the k-th child) or a bare name that must be unique.
    GameObject* FindPath(const std::string& path, std::string* error = nullptr) const;
    // Every object of the loaded scenes, depth first.
    void ForEachObject(const std::function<void(GameObject*)>& visit, bool includeInactive = true) const;

    // Scene building: objects made between Begin and End wake up together at End.
    void BeginBuild() { ++building_; }
    void EndBuild();
    bool building() const { return building_ > 0; }

    // Destroys every root that does not survive loads (scene change).
    void DestroySceneObjects();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Behaviour;

    Engine();
    ~Engine();
    void AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> DetachRoot(GameObject* root);
    void Activated(GameObject* object);    // became active in hierarchy
    void Deactivated(GameObject* object);  // became inactive in hierarchy
    void WakeBehaviour(Behaviour* b);
    void ComponentAdded(Component* c);
    void QueueDestroy(Object* target);
    void FlushDestroys();
    void DestroyNow(GameObject* object);
    void Teardown(GameObject* object);
    void TeardownBehaviour(Behaviour* b);
    std::shared_ptr<void>& LocalSlot(const void* key);

    std::unique_ptr<EngineContext> context_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::function<void()>> pumps_;
    std::vector<std::function<void()>> nextFrame_;
    Canvas* canvas_ = nullptr;
    bool drawEveryFrame_ = false;
    int building_ = 0;
    std::vector<Ref<GameObject>> builtRoots_;
};
