/*
 * Moves a piece down in game time and reports it to its level once, as landed or as tapped. Once
 * `done_` is set, neither path reports again, and both stop when the level is finished or gone.
 */
#include "levels/FallingPiece.h"

#include "levels/TrendCatchLevel.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

void FallingPiece::Start() {
    if (Button* button = GetComponent<Button>()) {
        // A copy's button starts with no listener of its own.
        button->RemoveAllListeners();
        Ref<FallingPiece> self(this);
        button->AddListener([self] {
            if (FallingPiece* piece = self.get()) piece->Tapped();
        });
    }
}

void FallingPiece::Update() {
    TrendCatchLevel* owner = level.get();
    if (done_ || !owner || owner->finished()) return;
    gameObject()->transform.localPosition.y -= fallSpeed * Time::deltaTime();
    if (gameObject()->transform.localPosition.y <= owner->landY) {
        // Set before the level is told, so nothing the level does in response can make this piece
        // report twice.
        done_ = true;
        owner->PieceLanded(this);
    }
}

void FallingPiece::Tapped() {
    TrendCatchLevel* owner = level.get();
    if (done_ || !owner || owner->finished() || Time::timeScale() == 0) return;
    done_ = true;
    owner->PieceTapped(this);
}
