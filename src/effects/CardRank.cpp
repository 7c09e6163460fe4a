/*
 * Stores the rank and switches the stars to match, comparing as signed so a negative count hides
 * them.
 */
#include "effects/CardRank.h"

CardRank::CardRank() { Op("SetRank", &CardRank::SetRank); }

void CardRank::SetRank(int count) {
    cardRank = count;
    for (size_t i = 0; i < cardStars.size(); ++i)
        if (GameObject* star = cardStars[i].get()) star->SetActive(static_cast<long long>(i) < count);
}
