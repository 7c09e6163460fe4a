#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Running routines and delayed calls, resumed in the order they were started.
namespace Scheduler {
RoutineId Start(Behaviour* owner, Routine routine);
void Stop(RoutineId id);
void StopAll(const Behaviour* owner);
// Ends the owner's routines and frees their frames now (the owner is about to go).
void Release(const Behaviour* owner);
bool IsRunning(RoutineId id);
size_t RunningCount();

void Invoke(Behaviour* owner, const std::string& operation, float delay, float repeatRate);
void CancelInvoke(const Behaviour* owner, const std::string& operation);  // empty name: all
bool IsInvoking(const Behaviour* owner, const std::string& operation);

// Resumes what is due: the regular pass after the per-frame steps, the
// end-of-frame pass after drawing.
void Step(bool endOfFramePass);
// Real seconds until a routine or delayed call may next have something to do (0: next frame).
double SecondsUntilDue();
void Clear();
}  // namespace Scheduler
