#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Bitmap.h"

// A look the judges have scored, as the contest hands it on. The contest knows
// nothing of who keeps it: whoever installed the keeper does.
struct SubmittedLook {
    std::string mode;  // the contest scene's name
    std::string date;  // local "yyyy-MM-dd HH:mm:ss"
    // What the model wore, back to front: category name, item picture under assets/.
    std::vector<std::pair<std::string, std::string>> items;
    int playerScore = 0;
    int opponentScore = 0;
    bool playerWon = false;
    Bitmap picture;  // the model alone, small; empty when none could be taken
};

namespace SubmittedLooks {
using Keeper = std::function<void(SubmittedLook&&)>;
// Empty: looks are dropped with a log line.
void SetKeeper(Keeper keeper);
void HandOver(SubmittedLook look);
}  // namespace SubmittedLooks
