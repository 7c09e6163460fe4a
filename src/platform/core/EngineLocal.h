#pragma once
#include "platform/core/Engine.h"

// A variable each engine has its own of, made on first use and dropped by
// Engine::Reset: for game state that lasts across scene loads but not beyond
// the engine. Declare it once (a const static); it holds no value itself.
template <class T>
class EngineLocal {
public:
    T& operator*() const { return Engine::Instance().Local<T>(this); }
    T* operator->() const { return &**this; }
};
