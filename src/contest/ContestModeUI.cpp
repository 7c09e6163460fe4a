/*
 * Finds a category's scroller or model layer in the scene's category map; find is used instead of
 * operator[], so an unknown category gives null and adds no entry.
 */
#include "contest/ContestModeUI.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

GameObject* ContestModeUI::Scroller(Category c) const {
    auto it = categories.find(c);
    return it == categories.end() ? nullptr : it->second.scroller.get();
}

Image* ContestModeUI::Player(Category c) const {
    auto it = categories.find(c);
    return it == categories.end() ? nullptr : it->second.player.get();
}

Image* ContestModeUI::Opponent(Category c) const {
    auto it = categories.find(c);
    return it == categories.end() ? nullptr : it->second.opponent.get();
}
