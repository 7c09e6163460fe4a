// Category and item choice, wearing, unlocks and the rewarded videos.
#include "contest/ContestModeController.h"
#include "contest/ItemInfo.h"
#include "platform/services/Audio.h"
#include "platform/ui/Animator.h"
#include "platform/ui/SceneHelpers.h"
#include "effects/ModelIdle.h"
#include "platform/core/Motion.h"
#include "platform/core/Tweens.h"
#include "platform/io/Texts.h"
#include "platform/services/Adverts.h"
#include "platform/ui/FadeIn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shine.h"
#include "platform/ui/Text.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/Haptics.h"
#include "state/SafeMath.h"
#include "state/SaveData.h"
#include "state/TextKeys.h"
#include "state/WornItems.h"

void ContestModeController::MovePlayer(Vec3 to, float seconds) {
    GameObject* player = uIElements.PlayerCharacter.get();
    if (!player) return;
    if (!Motion::Reduced()) {
        Tweens::MoveLocal(player, to, seconds);
        return;
    }
    // Less motion: the camera cuts to its framing and the model fades in there.
    Tweens::CancelAll(player);
    // Earlier tweens are cancelled first, since a slide still running would pull her away from
    // this position.
    player->transform.localPosition = to;
    FadeIn::Play(player);
}

// Closes all the mode's scrollers before opening the chosen one, so at most one category stays
// open. A button index without a row leaves selectedItem as it was, though the refresh, the sound
// and the readyCount step still run.
void ContestModeController::Indian_Game_SelectCategory(int index) {
    Indian_Game_DisableScroller();
    if (const CategoryRow* row = config_->ByButton(index)) {
        if (GameObject* scroller = uIElements.Scroller(row->category)) scroller->SetActive(true);
        // Holds the row's value, not the button index: Current() finds the row by it and SetRank()
        // picks the rank by it.
        selectedItem = row->value;
        MovePlayer(FramingPosition(row->framing), 1.0f);
    }
    Indian_Game_GetItemsInfo();
    // Comes after the scroller and selectedItem have changed, because the open frame is worked out
    // from both.
    ShowSelection();
    Play(categorySelectSfx);
    // Opening a category counts towards the preview as much as wearing an item: four categories
    // opened and six items worn make the 10 of kReadyThreshold.
    ++readyCount;
}

// The argument is ignored. The item is taken from selectedIndex, which must be set before the
// call.
void ContestModeController::Indian_Game_SelectItem(int) {
    if (const CategoryRow* row = Current())
        Indian_Game_CheckSelectedItem(List(row->category), Sprites(row->category), uIElements.Player(row->category));
}

// Wears an open item, or deals with its lock first. After a coin or gift unlock it goes through
// Indian_Game_SelectItem() back into this method, where the item now counts as open and is worn. A
// video item stops here and is picked up again by Indian_Game_OnRewardedVideoComplete().
void ContestModeController::Indian_Game_CheckSelectedItem(ItemList& itemInfoList, const SpriteArray& itemSprites,
                                                          Image* itemImage) {
    rewardType = RewardType::SelectionItem;
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(itemInfoList.size())) return;
    ItemInfo* item = itemInfoList[selectedIndex].get();
    // Kept for later steps: the video's answer unlocks this item on another frame, and
    // CelebrateUnlock() puts the sparkle on its button.
    tempItem = item;
    if (!item) return;

    SaveData& save = SaveData::Instance();
    // The first matching kind wins, in the order video, coins, gift; an item marked for both video
    // and coins is never sold for coins here.
    if (item->isLocked) {
        if (item->videoUnlock) {
            Indian_Game_CheckVideoStatus();
            return;
        }
        if (item->coinsUnlock) {
            // A balance equal to the price is enough: 500 coins buy an item of 500 and leave 0,
            // while 499 only open the notice.
            if (save.Coins < item->requiredCoins) {
                Show(uIElements.notEnoughPanel, true);
                return;
            }
            // Must be cleared before the repeat call below, which would otherwise find the item
            // locked and charge for it again.
            item->isLocked = false;
            // Taken before Indian_Game_UnlockSingleItem(), which saves, so the payment and the
            // opened lock go into the same save.
            save.Coins = SaturatingSubtract(save.Coins, item->requiredCoins);
            Indian_Game_UnlockSingleItem();
            Play(purchaseSfx);
            Indian_Game_SelectItem(selectedIndex);
            return;
        }
        if (item->RewardedSlot) {
            if (GameObject* coins = uIElements.Coins.get()) {
                coins->SetActive(true);
                if (auto* animator = coins->GetComponent<Animator>()) {
                    animator->SetEnabled(false);
                    animator->SetEnabled(true);
                }
            }
            item->isLocked = false;
            save.Coins = SaturatingAdd(save.Coins, item->rewardedCoins);
            Indian_Game_UnlockSingleItem();
            Play(RewardedSFX);
            Indian_Game_SelectItem(selectedIndex);
            return;
        }
        // No unlock kind at all: worn like an open item, its stored state untouched.
    }

    // Item and look share one index. Without a sprite there, or without a layer on the model,
    // nothing is worn but the refresh at the end still runs.
    if (selectedIndex < static_cast<int>(itemSprites.size()) && itemSprites[selectedIndex] && itemImage) {
        // Has to come before the layer or the rank is touched, as undo needs both as they stood
        // before this wear.
        RememberWear(itemImage);
        GameObject* layer = itemImage->gameObject();
        // Switched off and on so that a layer already showing is activated afresh as well.
        layer->SetActive(false);
        layer->SetActive(true);
        if (auto* shine = layer->GetComponent<Shine>()) {
            shine->SetEnabled(true);
            StartCoroutine(shinyrefOff(itemImage));
        }
        itemImage->sprite = itemSprites[selectedIndex];
        WornItems::MarkWorn(itemImage->sprite->name());
        if (!surpriseStep_) ShowItemName(*itemImage->sprite);  // a whole surprise look names no one item
        SetRank(selectedItem);
        ++readyCount;
        Haptics::Buzz(Haptics::Kind::Pick);
        if (layer->transform.childCount() > 0) layer->transform.GetChild(0)->SetActive(true);
        if (GameObject* player = uIElements.PlayerCharacter.get())
            if (auto* idle = player->GetComponent<ModelIdle>()) idle->Worn();
    }
    // The unlock branches return before this point, but the repeat call they make passes through
    // here, so the refresh and KeepProgress() follow an unlock too.
    ShowCoins();
    Indian_Game_GetItemsInfo();
    ShowSelection();
    KeepProgress();
}

void ContestModeController::ShowSelection() {
    for (const CategoryRow& row : config_->categories) {
        auto refs = uIElements.categories.find(row.category);
        if (refs == uIElements.categories.end()) continue;
        GameObject* scroller = refs->second.scroller.get();
        if (GameObject* frame = refs->second.openFrame.get())
            frame->SetActive(row.value == selectedItem && scroller && scroller->activeSelf());
        // The worn item is the one whose look the layer shows; undo restores the
        // look, so the frame needs no bookkeeping of its own.
        Image* layer = refs->second.player.get();
        // A hidden layer counts as nothing worn, even if it still holds a sprite.
        SpritePtr worn = layer && layer->gameObject()->activeSelf() ? layer->sprite : nullptr;
        const SpriteArray& looks = Sprites(row.category);
        bool found = false;
        const ItemList& list = List(row.category);
        for (size_t i = 0; i < list.size(); ++i) {
            ItemInfo* item = list[i].get();
            GameObject* frame = item ? item->selectedFrame.get() : nullptr;
            // Looks are matched by sprite pointer and found stops at the first match, so two items
            // sharing a sprite give one frame, on the lower index.
            bool on = !found && worn && i < looks.size() && looks[i] == worn;
            found = found || on;
            if (frame) frame->SetActive(on);
            // Needs an unlocked item with a look not yet marked as worn. Wearing calls MarkWorn()
            // before this method, so the badge goes with the same tap.
            if (GameObject* badge = item ? item->newBadge.get() : nullptr)
                badge->SetActive(!item->isLocked && i < looks.size() && looks[i] && !WornItems::Worn(looks[i]->name()));
        }
    }
}

void ContestModeController::ShowItemName(const Sprite& look) {
    Text* name = uIElements.itemName.get();
    GameObject* tag = uIElements.itemNameTag.get();
    if (!name || !tag) return;
    name->text = Texts::Get(TextKeys::Item(look.name()));
    Show(tag, true);
    StartCoroutine(HideItemName(++nameTagShown_));
}

Routine ContestModeController::HideItemName(int shown) {
    co_await WaitForSeconds(kNameTagSeconds);
    // Only the latest name may hide the tag. If name 1 is followed by name 2 a second later, the
    // time-out at 1.6 s finds 1 against 2 and does nothing; the one at 2.6 s hides the tag.
    if (shown == nameTagShown_) Show(uIElements.itemNameTag, false);
}

// Gives the address of the rank so that the caller can write to it, or null for a category whose
// value has no rank here.
int* ContestModeController::RankOf(int value) {
    // The same four values in every mode: the dress (or top), lips, earrings, necklace.
    switch (value) {
        case 1: return &longDressRank;
        case 4: return &lipsRank;
        case 5: return &earringsRank;
        case 6: return &necklaceRank;
        default: return nullptr;
    }
}

// Sets the rank to 1 instead of adding, so trying on ten dresses ranks the same as wearing one.
void ContestModeController::SetRank(int value) {
    if (int* rank = RankOf(value)) *rank = 1;
}

// Holds a Ref across the wait and asks it again afterwards, since the layer may be gone by then.
Routine ContestModeController::shinyrefOff(Ref<Image> itemImg) {
    co_await WaitForSeconds(1.0f);
    if (Image* image = itemImg.get())
        if (auto* shine = image->GetComponent<Shine>()) shine->SetEnabled(false);
}

void ContestModeController::Indian_Game_DisableScroller() {
    for (const auto& row : config_->categories)
        if (GameObject* scroller = uIElements.Scroller(row.category)) scroller->SetActive(false);
}

// Opens the lock in the saved list only; callers clear isLocked on the item themselves. An index
// outside the list changes no lock, but the save and the sparkle still follow.
void ContestModeController::Indian_Game_UnlockSingleItem() {
    if (const CategoryRow* row = Current())
        if (std::vector<bool>* locks = config_->LockListOf(SaveData::Instance(), row->category))
            if (selectedIndex >= 0 && selectedIndex < static_cast<int>(locks->size())) (*locks)[selectedIndex] = false;
    GameSlicing_SaveLoad::SaveProgress();
    CelebrateUnlock();
}

// Callers set rewardType first, because the answer is paid by what it holds when the video ends,
// not by anything passed along here.
void ContestModeController::Indian_Game_CheckVideoStatus() {
    IAdverts& adverts = Adverts::Instance();
    if (!adverts.IsRewardedVideoReady()) {
        Show(uIElements.notAvailablePanel, true);
        return;
    }
    // The answer comes on a later frame; the scene may be gone by then.
    Ref<ContestModeController> self(this);
    adverts.ShowRewardedVideo([self](bool watched) {
        if (ContestModeController* c = self.get()) c->Indian_Game_OnRewardedVideoComplete(watched);
    });
}

// A video not watched to the end pays nothing and leaves rewardType as it is.
void ContestModeController::Indian_Game_OnRewardedVideoComplete(bool completed) {
    if (!completed) return;
    SaveData& save = SaveData::Instance();
    switch (rewardType) {
        case RewardType::DoubleReward: {
            // Every watched video pays the reward again; the panel shows the sum.
            int again = SaturatingMultiply(playerScore, kRewardPerPoint);
            // Adds the base reward each time and does not double the sum: with playerScore 30 a
            // video pays 30 * 20 = 600, so 600 already paid becomes 1200, then 1800.
            rewardPaid = SaturatingAdd(rewardPaid, again);
            if (Text* t = uIElements.rewardCoins.get()) t->text = std::to_string(rewardPaid);
            save.Coins = SaturatingAdd(save.Coins, again);
            GameSlicing_SaveLoad::SaveProgress();
            // Reads the balance from the save, so it must follow the payment.
            CountCoinsIn();
            break;
        }
        case RewardType::Coins:
            save.Coins = SaturatingAdd(save.Coins, kCoinGift);
            FlyCoins();
            ShowCoins();
            GameSlicing_SaveLoad::SaveProgress();
            break;
        case RewardType::SelectionItem:
            // Opened before Indian_Game_SelectItem(), which would otherwise ask for another video
            // instead of putting the item on.
            if (ItemInfo* item = tempItem.get()) item->isLocked = false;
            Indian_Game_UnlockSingleItem();
            Indian_Game_SelectItem(selectedIndex);
            break;
        case RewardType::None: break;
    }
    Indian_Game_GetItemsInfo();
    // Reset after the switch, since selecting the item above sets SelectionItem again. With None,
    // a further answer pays nothing.
    rewardType = RewardType::None;
    Play(VideoSFX);
}

void ContestModeController::Indian_Game_GetRewardedCoins() {
    rewardType = RewardType::Coins;
    Indian_Game_CheckVideoStatus();
}

void ContestModeController::Indian_Game_GetDoubleRewarded() {
    rewardType = RewardType::DoubleReward;
    Indian_Game_CheckVideoStatus();
}

void ContestModeController::Indian_Game_BackgroundFun() {
    if (count < 0 || count >= static_cast<int>(BackGround.size())) return;
    if (Image* bg = uIElements.BGimage.get()) bg->sprite = BackGround[count];
    // Wraps round after the last one: with three backgrounds the taps show 0, 1, 2, then 0 again.
    // An empty list has already returned above.
    if (++count >= static_cast<int>(BackGround.size())) count = 0;
}
