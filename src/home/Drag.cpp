/*
 * Lets a piece follow the finger and returns it to its item button on release. The press records
 * the gap between piece and finger, and each drag step applies that gap again so the piece does
 * not jump to the fingertip. The held flag links the handlers: drag and release do nothing unless
 * a press came first. Start finds the components and the home button, and the other handlers test
 * those references before using them.
 */
#include "home/Drag.h"

#include "contest/ItemInfo.h"
#include "effects/ScalePingPong.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/services/Audio.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Particles.h"
#include "platform/ui/SceneHelpers.h"

namespace {
constexpr Vec3 kHomeSpot{0, -3, 0};

// The indicators' own pictures follow the piece being switched on and off.
void EnableFirstImage(const Ref<GameObject>& indicator, bool on) {
    if (GameObject* g = indicator.get())
        if (auto* image = g->GetComponentInChildren<Image>(false)) image->SetEnabled(on);
}
}  // namespace

void Drag::Start() {
    // Climbs to the nearest ancestor with an ItemInfo and takes its button's object as the piece's
    // home. The climb ends there even if that item has no button, which leaves orignalParent
    // empty.
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* item = o->GetComponent<ItemInfo>()) {
            if (Button* button = item->itemBtn.get()) orignalParent = button->gameObject();
            break;
        }
    if (!orignalParent) Log::Warning("piece " + gameObject()->name + " has no item button to go back to");

    restPos = true;
    boxCollider = GetComponent<BoxCollider2D>();
    pingPong = GetComponent<ScalePingPong>();
    m_Animator = gameObject()->GetComponentInChildren<Animator>(true);
    if (Animator* a = m_Animator.get()) a->SetEnabled(false);
    Show(MouseUpIndicator, true);
}

void Drag::OnEnable() {
    if (BoxCollider2D* c = boxCollider.get()) c->SetEnabled(true);
    if (Animator* a = m_Animator.get()) a->SetEnabled(false);
    if (ScalePingPong* p = pingPong.get()) p->SetEnabled(true);
    EnableFirstImage(MouseDownIndicator, true);
    EnableFirstImage(MouseUpIndicator, true);
}

void Drag::OnDisable() {
    DisableObjects();
    EnableFirstImage(MouseDownIndicator, false);
    EnableFirstImage(MouseUpIndicator, false);
    // Without this a piece disabled in mid-drag would still count as held when enabled again, and
    // would react to a drag with no new press.
    held_ = false;
}

void Drag::DisableObjects() {
    // Looked up on the object itself, so it works even while boxCollider has not yet been filled
    // by Start.
    if (auto* own = GetComponent<BoxCollider2D>()) own->SetEnabled(false);
    Show(MouseDownIndicator, false);
    Show(MouseUpIndicator, false);
}

void Drag::SetSortingOrder(int order) {
    // Hidden parts too: an indicator shown after the change must not keep the held order.
    for (auto* g : gameObject()->GetComponentsInChildren<Graphic>(true)) g->sortingOrder = order;
}

Vec3 Drag::FingerWorld(float depth) const {
    Vec2 finger = Input::mousePosition();
    return Camera::ScreenToWorldPoint({finger.x, finger.y, depth});
}

void Drag::OnMouseDown() {
    held_ = true;
    SetSortingOrder(downSortingOrder);
    if (ScalePingPong* p = pingPong.get()) p->SetEnabled(false);
    Show(MouseDownIndicator, true);
    Show(MouseUpIndicator, false);
    if (Animator* a = m_Animator.get()) a->SetEnabled(true);
    if (ParticleSystem* particles = triggerParticles.get()) particles->Play();
    if (AudioSource* sfx = MouseDownSFX.get()) sfx->Play();

    Transform& t = transform();
    // Taken on the first press only, so later presses from other places do not change the spot.
    if (!isPosAssigned) {
        InitialPosition = {t.localPosition.x, t.localPosition.y};
        isPosAssigned = true;
    }
    if (isCanvasObject) {
        Vec2 finger = Input::mousePosition();
        screenPoint = Camera::WorldToScreenPoint({finger.x, finger.y, 0});
        offset = t.position() - FingerWorld(screenPoint.z);
    } else {
        Vec3 finger = FingerWorld(0);
        // A finger at x = 5 over a piece at local x = 2 gives deltaX 3; when the finger reaches 9,
        // OnMouseDrag puts the piece at 6.
        deltaX = finger.x - t.localPosition.x;
        deltaY = finger.y - t.localPosition.y;
    }
}

void Drag::OnMouseDrag() {
    if (!held_) return;
    Transform& t = transform();
    if (isCanvasObject) {
        t.SetPosition(FingerWorld(screenPoint.z) + offset);
    } else {
        Vec3 finger = FingerWorld(0);
        MousePosition = {finger.x, finger.y};
        t.localPosition = {MousePosition.x - deltaX, MousePosition.y - deltaY, 0};
    }
}

void Drag::OnMouseUp() {
    if (!held_) return;
    held_ = false;
    SetSortingOrder(upSortinggOrder);
    if (ScalePingPong* p = pingPong.get()) p->SetEnabled(true);
    Show(MouseDownIndicator, false);
    if (Animator* a = m_Animator.get()) a->SetEnabled(false);
    if (ParticleSystem* particles = triggerParticles.get()) particles->Stop();
    Transform& t = transform();
    // This is the final place only for a piece without a home button. With one, the position is
    // overwritten below.
    if (restPos) {
        t.localPosition = {InitialPosition.x, InitialPosition.y, 0};
        Show(MouseUpIndicator, true);
    }
    // Wherever it was dropped, the piece goes back into its button.
    if (GameObject* home = orignalParent.get()) {
        // The parent changes first because localPosition is measured from it: set earlier,
        // kHomeSpot would count from the old parent.
        t.SetParent(home, true);
        t.localPosition = kHomeSpot;
    }
}

// The held indicator is hidden while the piece overlaps another collider's trigger and comes back
// when they part.
void Drag::OnTriggerStay2D(Collider2D*) { Show(MouseDownIndicator, false); }
void Drag::OnTriggerExit2D(Collider2D*) { Show(MouseDownIndicator, true); }
