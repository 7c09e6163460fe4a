// The judged look handed on to whoever keeps looks: what was worn, the scores,
// the winner and a small picture of the model.
#include <ctime>

#include "contest/ContestModeController.h"
#include "effects/ModelIdle.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenCapture.h"
#include "state/SubmittedLook.h"

void ContestModeController::HandOverLook() {
    SubmittedLook look;
    look.mode = config_->modeName;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    look.date = stamp;
    GameObject* player = uIElements.PlayerCharacter.get();
    // The layers in drawing order, so the look can be dressed again back to front.
    if (player)
        for (Image* layer : player->GetComponentsInChildren<Image>(true))
            for (const auto& [category, refs] : uIElements.categories)
                if (refs.player.get() == layer && layer->gameObject()->activeSelf() && layer->sprite)
                    look.items.emplace_back(NamesOf(category).name, layer->sprite->name());
    look.playerScore = playerScore;
    look.opponentScore = opponentScore;
    look.playerWon = playerScore >= opponentScore;  // a tie goes to the player
    // The picture shows her at rest, the same however the idle motion stood.
    if (player) {
        ModelIdle::ShowRestOf(*player);
        look.picture =
            ScreenCapture::CaptureObject(*player, kLookPictureWidth, kLookPictureHeight, kLookPictureBackground);
    }
    if (!look.playerWon) ShowPlayerLook(look.picture);
    SubmittedLooks::HandOver(std::move(look));
}
