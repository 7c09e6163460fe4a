#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

// One decoration category of a room beyond the first: choosing a design keeps
// it in two preference keys, and the room shows the stored design alone.
class RoomCategory : public Behaviour {
public:
    RoomCategory();

    std::string flagKey;    // 1 once a design was chosen
    std::string choiceKey;  // the design's index in `pictures`
    std::vector<Ref<Image>> pictures;

    void Update() override;
    void Choose(int index);

private:
    bool reportedBadChoice_ = false;
};
