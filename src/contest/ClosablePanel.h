#pragma once
#include "platform/core/Behaviour.h"

// A panel that a button of the scene closes: the contest's notices (too few
// coins, no video ready, look not finished) and the preview once it is submitted.
class ClosablePanel : public Behaviour {
public:
    ClosablePanel() { Op("Close", &ClosablePanel::Close); }
    void Close() { gameObject()->SetActive(false); }
};
