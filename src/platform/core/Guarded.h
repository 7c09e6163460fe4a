#pragma once
#include <exception>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

// Every step the engine calls on a behaviour goes through here: a failing step
// is logged and skipped, and the game goes on. Exceptions never cross a frame.
template <class F>
void Guarded(const char* step, const Component* c, F&& f) {
    auto who = [c] { return c && c->gameObject() ? c->gameObject()->name : std::string("?"); };
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(step) + " of " + who() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(step) + " of " + who() + " failed");
    }
}
