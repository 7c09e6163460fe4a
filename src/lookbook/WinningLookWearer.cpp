#include "lookbook/WinningLookWearer.h"

#include "lookbook/Lookbook.h"
#include "platform/Assets.h"
#include "platform/ui/Image.h"

void WinningLookWearer::Start() {
    const LookEntry* win = Lookbook::Instance().LastWin();
    Outfit items = win ? LookbookFile::Items(*win) : Outfit();
    if (items.empty()) return;
    wornLook_ = win->id;
    for (auto& child : gameObject()->children())
        if (child->name == outfitName) child->SetActive(false);
    for (const auto& [category, item] : items) {
        GameObject* layer = GameObject::Create("Look" + category, gameObject());
        layer->transform.size = layerSize;
        Image* image = layer->AddComponent<Image>();
        image->sprite = Assets::LoadSprite(item);
        image->raycastTarget = false;
    }
}
