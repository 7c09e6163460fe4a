#pragma once
#include <cstdint>

// Base of everything a scene holds. Every object gets a process-unique id that is
// never reused, so a Ref can tell for certain whether its target still exists.
//
// The id packs a slot of the live-object table (low bits) with the object's
// creation number (high bits). A slot is reused once its object is gone, but the
// creation number never is, so a stale id no longer matches its slot and finding
// an object is one array read and a compare. Ids still order by creation.
// Objects are made and destroyed on the main thread only.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint64_t GetInstanceID() const { return instanceId_; }
    static Object* FindById(uint64_t id) {
        const uint64_t slot = id & kSlotMask;
        return slot < slotCount_ && slots_[slot].id == id ? slots_[slot].object : nullptr;
    }
    static bool IsAlive(uint64_t id) { return FindById(id) != nullptr; }

private:
    // 16.7 million objects alive at once and a trillion made in one run: neither
    // wraps in practice, and Object.cpp stops the game rather than reuse an id.
    static constexpr int kSlotBits = 24;
    static constexpr uint64_t kSlotMask = (uint64_t{1} << kSlotBits) - 1;

    struct Slot {
        uint64_t id = 0;  // 0 while free: no object has it
        Object* object = nullptr;
    };
    struct Table;
    static Table& GetTable();
    // Mirror the table in Object.cpp so a look-up inlines into every Ref check.
    static inline const Slot* slots_ = nullptr;
    static inline uint64_t slotCount_ = 0;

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
