#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

class Collider2D;

// An argument passed to an operation called by name: nothing, an integer, a text or a scene object.
using OpArg = std::variant<std::monostate, int, std::string, GameObject*>;

struct Operation {
    enum class Arg { None, Int, String, Object };
    Arg arg = Arg::None;
    std::function<void(class Behaviour*, const OpArg&)> call;
};

using RoutineId = uint64_t;

// A scripted component. The engine calls Awake, OnEnable, Start, Update,
// LateUpdate, OnDisable and OnDestroy in the order a general-purpose engine does;
// a behaviour on an inactive object gets no steps.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    Behaviour* AsBehaviour() override { return this; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer events on this object's 2D collider, and 2D trigger contacts.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}

    // Routines run until they end, StopCoroutine, the behaviour's destruction or
    // its object's deactivation. The first step runs at once.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls the named operation after `delay` seconds of game time.
    void Invoke(const std::string& operation, float delay);
    void InvokeRepeating(const std::string& operation, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& operation);
    bool IsInvoking(const std::string& operation) const;

    // The public operations that scenes, animation events and the driver call by name.
    const std::map<std::string, Operation>& operations() const { return operations_; }
    bool HasOperation(const std::string& name) const { return operations_.count(name) > 0; }
    // Logs and returns false for an unknown name or an argument of the wrong kind.
    bool CallOperation(const std::string& name, const OpArg& arg = {});

    bool started() const { return started_; }

protected:
    template <class T>
    void Op(const std::string& name, void (T::*m)()) {
        operations_[name] = {Operation::Arg::None, [m](Behaviour* b, const OpArg&) { (static_cast<T*>(b)->*m)(); }};
    }
    template <class T>
    void Op(const std::string& name, void (T::*m)(int)) {
        operations_[name] = {Operation::Arg::Int,
                             [m](Behaviour* b, const OpArg& a) { (static_cast<T*>(b)->*m)(std::get<int>(a)); }};
    }
    template <class T>
    void Op(const std::string& name, void (T::*m)(const std::string&)) {
        operations_[name] = {Operation::Arg::String,
                             [m](Behaviour* b, const OpArg& a) { (static_cast<T*>(b)->*m)(std::get<std::string>(a)); }};
    }
    template <class T>
    void Op(const std::string& name, void (T::*m)(GameObject*)) {
        operations_[name] = {Operation::Arg::Object,
                             [m](Behaviour* b, const OpArg& a) { (static_cast<T*>(b)->*m)(std::get<GameObject*>(a)); }};
    }
    // An operation that returns a routine starts it on this behaviour.
    template <class T>
    void Op(const std::string& name, Routine (T::*m)()) {
        operations_[name] = {Operation::Arg::None,
                             [m](Behaviour* b, const OpArg&) { b->StartCoroutine((static_cast<T*>(b)->*m)()); }};
    }

private:
    friend class Engine;
    friend class Component;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;
    std::map<std::string, Operation> operations_;
};
