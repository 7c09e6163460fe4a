#pragma once
#include <cstdint>

// Base of everything a scene holds. Every object gets a process-unique id that is
// never reused, so a Ref can tell for certain whether its target still exists.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint64_t GetInstanceID() const { return instanceId_; }
    static Object* FindById(uint64_t id);
    static bool IsAlive(uint64_t id) { return FindById(id) != nullptr; }

private:
    uint64_t instanceId_;
};

// A non-owning reference that reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : id_(target ? target->GetInstanceID() : 0), ptr_(target) {}
    T* get() const { return id_ && Object::IsAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }

private:
    uint64_t id_ = 0;
    T* ptr_ = nullptr;
};
