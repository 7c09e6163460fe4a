/*
 * Gives a behaviour its routines, delayed calls and operations called by name. The scheduler keeps
 * the routines and delayed calls under the behaviour's pointer, while the operations sit in the
 * behaviour's own table, filled through Op. A delayed call is handed over as a name, so that name
 * must already be in the table when the call is asked for.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

// A copy is a new behaviour: it wakes, enables and starts on its own.
Behaviour::Behaviour(const Behaviour& other) : Component(other), operations_(other.operations_) {}

Behaviour::~Behaviour() {
    Scheduler::StopAll(this);
    Scheduler::CancelInvoke(this, "");
}

// Returns 0 when refused; real ids count up from 1.
RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("a routine cannot start on inactive object " + (gameObject() ? gameObject()->name : "?"));
        return 0;
    }
    return Scheduler::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) { Scheduler::Stop(id); }
void Behaviour::StopAllCoroutines() { Scheduler::StopAll(this); }

void Behaviour::Invoke(const std::string& operation, float delay) {
    // Checked now, so a misspelt name is reported where it was asked for and not after the delay.
    if (!HasOperation(operation)) {
        Log::Error("Invoke: " + (gameObject() ? gameObject()->name : std::string("?")) + " has no operation " +
                   operation);
        return;
    }
    Scheduler::Invoke(this, operation, delay, 0);
}

void Behaviour::InvokeRepeating(const std::string& operation, float delay, float repeatRate) {
    if (!HasOperation(operation)) {
        Log::Error("InvokeRepeating: no operation " + operation);
        return;
    }
    // To the scheduler a rate of 0 means a single call, so a zero or negative rate becomes 0.01 to
    // keep the call repeating.
    Scheduler::Invoke(this, operation, delay, repeatRate > 0 ? repeatRate : 0.01f);
}

void Behaviour::CancelInvoke() { Scheduler::CancelInvoke(this, ""); }
void Behaviour::CancelInvoke(const std::string& operation) { Scheduler::CancelInvoke(this, operation); }
bool Behaviour::IsInvoking(const std::string& operation) const { return Scheduler::IsInvoking(this, operation); }

bool Behaviour::CallOperation(const std::string& name, const OpArg& arg) {
    auto it = operations_.find(name);
    std::string who = gameObject() ? gameObject()->name : std::string("?");
    if (it == operations_.end()) {
        Log::Error(who + " has no operation " + name);
        return false;
    }
    const Operation& op = it->second;
    OpArg actual = arg;
    bool fits = false;
    switch (op.arg) {
        case Operation::Arg::None:
            fits = true;
            actual = {};
            break;
        case Operation::Arg::Int: fits = std::holds_alternative<int>(arg); break;
        case Operation::Arg::String: fits = std::holds_alternative<std::string>(arg); break;
        case Operation::Arg::Object:
            // No argument counts as a null object. It is turned into a GameObject* because the
            // wrapper made by Op uses std::get<GameObject*>, which throws when the variant holds
            // nothing.
            fits = std::holds_alternative<GameObject*>(arg) || std::holds_alternative<std::monostate>(arg);
            if (std::holds_alternative<std::monostate>(arg)) actual = static_cast<GameObject*>(nullptr);
            break;
    }
    if (!fits) {
        Log::Error("operation " + name + " of " + who + " called with the wrong kind of argument");
        return false;
    }
    auto call = op.call;  // the operation may replace the table
    // The behaviour is passed in here and not bound in the table, so a table copied to a clone
    // acts on the clone.
    call(this, actual);
    return true;
}
