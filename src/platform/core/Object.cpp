/*
 * Gives each object a table slot and an id built from that slot and a rising serial number.
 * Construction fills the slot and destruction empties it for reuse, which is what lets a look-up
 * by id reject objects that are gone.
 */
#include "platform/core/Object.h"

#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"

struct Object::Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;  // last freed is reused first, while its memory is warm
    uint64_t nextSerial = 1;
};

// Never freed: an object destroyed while the program exits still finds its slot.
Object::Table& Object::GetTable() {
    static Table* table = new Table;
    return *table;
}

Object::Object() {
    Table& t = GetTable();
    uint64_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = t.slots.size();
        if (slot > kSlotMask) {
            Log::Error("Object: more than 16.7 million objects alive at once; stopping");
            std::abort();
        }
        t.slots.emplace_back();
        // Growing the vector may move its storage, so the mirrored pointer and count are refreshed
        // here.
        slots_ = t.slots.data();
        slotCount_ = t.slots.size();
    }
    if (t.nextSerial >> (64 - kSlotBits)) {
        Log::Error("Object: ran out of object ids; stopping");
        std::abort();
    }
    // Serial 3 in slot 5 gives 3 * 2^24 + 5. Serials start at 1, so no id equals the 0 of a free
    // slot.
    instanceId_ = t.nextSerial++ << kSlotBits | slot;
    t.slots[slot] = {instanceId_, this};
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    Table& t = GetTable();
    const auto slot = static_cast<uint32_t>(instanceId_ & kSlotMask);
    t.slots[slot] = {};
    t.freeSlots.push_back(slot);
}
