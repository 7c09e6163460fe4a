/*
 * Copies the pictures that are set into a list on Start, then runs a coroutine that puts them in
 * the target image one after another.
 */
#include "frontend/FindOpponent.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

FindOpponent::FindOpponent() { Op("FindingOpponent", &FindOpponent::FindingOpponent); }

void FindOpponent::Start() {
    for (const auto& sprite : avatarImg)
        if (sprite) avatarList.push_back(sprite);
    startIndex = Random::Range(1, static_cast<int>(avatarList.size()));
    StartCoroutine(FindingOpponent());
}

Routine FindOpponent::FindingOpponent() {
    int total = static_cast<int>(avatarList.size());
    while (findDelay < 4.0f) {
        // nextDealy is the time the next change is due: 0, 0.2, 0.4 and so on.
        if (targetImage && findDelay > nextDealy) {
            // An index past the end shows nothing and wraps to 0 below.
            if (startIndex < total) targetImage->sprite = avatarList[startIndex];
            if (++startIndex >= total) startIndex = 0;  // unlike the picker, back to the first picture
            nextDealy += 0.2f;
        }
        co_await NextFrame();
        findDelay += Time::deltaTime();
    }
    co_await NextFrame();
}
