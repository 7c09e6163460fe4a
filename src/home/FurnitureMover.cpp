/*
 * Drags a whole object by whichever of its listed pictures is pressed and keeps its offset in
 * preferences. Start restores the offset and Update polls the button through press, hold and
 * release. Both set it through Place, so a stored offset outside the reach is brought back in.
 */
#include "home/FurnitureMover.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Input.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"

void FurnitureMover::Start() {
    Place({static_cast<float>(PlayerPrefs::GetInt(key + "X")), static_cast<float>(PlayerPrefs::GetInt(key + "Y")), 0});
}

// Only a press that reaches the piece itself: a panel, a sheet or a button over it keeps it.
bool FurnitureMover::PressedOnPiece() const {
    GameObject* hit = EventSystem::RaycastTarget(Input::mousePosition());
    if (!hit) return false;
    return std::any_of(pieces.begin(), pieces.end(), [hit](const Ref<Image>& piece) {
        Image* image = piece.get();
        return image && image->gameObject() == hit && hit->activeInHierarchy();
    });
}

Vec3 FurnitureMover::FingerWorld() const {
    Vec2 finger = Input::mousePosition();
    return Camera::ScreenToWorldPoint({finger.x, finger.y, depth_});
}

void FurnitureMover::Place(Vec3 local) {
    // With a reach of 300, 340 becomes 300 and -340 becomes -300. The reach must not be negative,
    // as std::clamp needs its low bound no higher than its high one.
    local.x = std::clamp(local.x, -reach.x, reach.x);
    local.y = std::clamp(local.y, -reach.y, reach.y);
    transform().localPosition = {local.x, local.y, 0};
}

void FurnitureMover::Update() {
    if (!held_ && Input::GetMouseButtonDown(0) && PressedOnPiece()) {
        held_ = true;
        // Set before grab_, because FingerWorld projects the finger at this depth.
        depth_ = Camera::WorldToScreenPoint(transform().position()).z;
        grab_ = transform().position() - FingerWorld();
    }
    if (!held_) return;
    if (Input::GetMouseButton(0)) {
        // The finger is followed in world space, but the reach is measured from the parent, so the
        // resulting local position is clamped afterwards.
        transform().SetPosition(FingerWorld() + grab_);
        Place(transform().localPosition);
        return;
    }
    held_ = false;
    const Vec3 at = transform().localPosition;
    // Preferences hold whole numbers here, so the offset is rounded to the nearest: 12.6 is kept
    // as 13 and -12.6 as -13.
    PlayerPrefs::SetInt(key + "X", static_cast<int>(std::lround(at.x)));
    PlayerPrefs::SetInt(key + "Y", static_cast<int>(std::lround(at.y)));
}
