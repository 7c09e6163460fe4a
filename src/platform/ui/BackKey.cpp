/*
 * Presses the first usable button when back goes down, and activates the panel only if no button
 * qualified.
 */
#include "platform/ui/BackKey.h"

#include "platform/Input.h"
#include "platform/ui/Button.h"

void BackKey::Update() {
    if (!Input::GetBackDown()) return;
    for (auto& ref : buttons)
        if (Button* b = ref.get(); b && b->interactable && b->isActiveAndEnabled()) {
            b->Click();
            return;
        }
    if (GameObject* p = panel.get()) p->SetActive(true);
}
