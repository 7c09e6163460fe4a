/*
 * Numbers each object as it is constructed and maps that number to its address until destruction,
 * so FindById gives null for an object that has gone.
 */
#include "platform/Object.h"

#include <unordered_map>

namespace {
std::unordered_map<uint64_t, Object*>& Registry() {
    static std::unordered_map<uint64_t, Object*> registry;
    return registry;
}
uint64_t nextId = 1;
}  // namespace

Object::Object() : instanceId_(nextId++) { Registry()[instanceId_] = this; }
// A copy registers under its own new number, never the source's.
Object::Object(const Object&) : Object() {}
Object::~Object() { Registry().erase(instanceId_); }

Object* Object::FindById(uint64_t id) {
    auto& r = Registry();
    auto it = r.find(id);
    return it == r.end() ? nullptr : it->second;
}
