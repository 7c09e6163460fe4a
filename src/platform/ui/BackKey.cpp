#include "platform/ui/BackKey.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingScreen.h"

namespace {
// A scene switch is asked for, or a loading panel is up: whatever back would open
// would be left behind unanswered when the scene changes.
bool SceneLoading() {
    if (SceneManager::Loading()) return true;
    bool shown = false;
    Engine::Instance()
        .ForEachObject([&](GameObject* o) { shown = shown || o->GetComponent<LoadingScreen>() != nullptr; },
                       false);  // active ones only
    return shown;
}
}  // namespace

void BackKey::Update() {
    if (Input::GetReturned() && pausesOnReturn && !SceneLoading())
        if (GameObject* p = panel.get()) p->SetActive(true);
    if (!Input::GetBackDown() || SceneLoading()) return;
    for (auto& ref : buttons)
        if (Button* b = ref.get(); b && b->interactable && b->isActiveAndEnabled()) {
            b->Click();
            return;
        }
    if (GameObject* p = panel.get()) p->SetActive(true);
}
