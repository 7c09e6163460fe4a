#include "effects/SideControls.h"

#include "state/LoadOnce.h"
#include "state/SaveData.h"

void SideControls::Start() {
    // The screen's controller may not have started yet.
    LoadOnce::Apply();
    if (SaveData::Instance().isRightControls) return;
    for (const Ref<GameObject>& control : controls)
        if (GameObject* o = control.get()) o->transform.localPosition.x = -o->transform.localPosition.x;
    mirrored_ = true;
}
