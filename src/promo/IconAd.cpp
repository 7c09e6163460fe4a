/*
 * Fills one promotion slot from the catalogue entry at iconIndex and opens that entry's link on a
 * press. OnEnable hides the slot, then shows it again only if the entry has both a link and a
 * picture. OpenLink works from the link stored at that moment and does not go back to the
 * catalogue.
 */
#include "promo/IconAd.h"

#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/GamesInfo.h"

IconAd::IconAd() { Op("OpenLink", &IconAd::OpenLink); }

void IconAd::Show(bool show) {
    showing_ = show;
    if (auto* button = iconBtn.get()) button->interactable = show;
    if (auto* image = iconImage.get()) image->SetEnabled(show);
    if (auto* marker = adIcon.get()) marker->SetActive(show);
}

void IconAd::OnEnable() {
    // Hidden first, so each early return below leaves the slot dark and its button not
    // interactable.
    Show(false);
    if (iconIndex < 0) {
        Log::Warning("promo: icon button " + gameObject()->Path() + " has a negative index; it stays hidden");
        return;
    }
    const auto& games = GamesInfo::Instance().gamesData;
    // With 3 games, index 3 or higher stays hidden without a warning, as the catalogue may hold
    // fewer games than there are slots.
    if (iconIndex >= static_cast<int>(games.size())) return;
    const GamesData& game = games[iconIndex];
    if (game.appLink.empty() || !game.appIcon) return;
    appLink = game.appLink;
    if (auto* image = iconImage.get()) image->sprite = game.appIcon;
    Show(true);
}

void IconAd::OpenLink() {
    if (appLink.empty()) return;
    // The catalogue comes from the network: its links open only as web or store pages.
    if (!Application::IsOpenableLink(appLink)) {
        Log::Warning("promo: icon " + std::to_string(iconIndex) +
                     " has a link that is not http, https or a store link; not opened");
        return;
    }
    Application::OpenURL(appLink);
}
