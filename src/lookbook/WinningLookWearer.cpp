/*
 * Swaps the everyday outfit for one new image layer per item of the last win, once at start; with
 * no win or no items, nothing is touched.
 */
#include "lookbook/WinningLookWearer.h"

#include "lookbook/Lookbook.h"
#include "platform/io/Assets.h"
#include "platform/ui/Image.h"

void WinningLookWearer::Start() {
    const LookEntry* win = Lookbook::Instance().LastWin();
    Outfit items = win ? LookbookFile::Items(*win) : Outfit();
    if (items.empty()) return;
    wornLook_ = win->id;
    // Worn where the everyday outfit was, so what lies over it (her lids) stays over the look.
    int at = 0;
    for (auto& child : gameObject()->children())
        if (child->name == outfitName) {
            child->SetActive(false);
            at = child->transform.GetSiblingIndex() + 1;
        }
    for (const auto& [category, item] : items) {
        GameObject* layer = GameObject::Create("Look" + category, gameObject());
        // With the outfit at index 2, the new layers take 3, 4 and so on, in item order; at 0 no
        // outfit was found and they stay where Create put them.
        if (at > 0) layer->transform.SetSiblingIndex(at++);
        layer->transform.size = layerSize;
        Image* image = layer->AddComponent<Image>();
        image->sprite = Assets::LoadSprite(item);
        image->raycastTarget = false;
    }
}
