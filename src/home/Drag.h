#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class Animator;
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class ScalePingPong;

// A room piece the player picks up, moves and lets go; on release it goes back
// into the item button it belongs to. While held it is drawn in front, shows its
// held indicator, animates and stops pulsing. Needs a BoxCollider2D on its object.
class Drag : public Behaviour {
public:
    bool isCanvasObject = false;
    Ref<AudioSource> MouseDownSFX;
    Ref<GameObject> MouseDownIndicator;
    Ref<GameObject> MouseUpIndicator;
    Ref<ParticleSystem> triggerParticles;
    int downSortingOrder = 0;
    int upSortinggOrder = 0;

    Vec2 InitialPosition;
    Vec2 MousePosition;
    Vec3 screenPoint;
    Vec3 offset;
    float deltaX = 0;
    float deltaY = 0;
    Ref<ScalePingPong> pingPong;
    bool isPosAssigned = false;
    bool restPos = false;
    Ref<BoxCollider2D> boxCollider;
    Ref<Animator> m_Animator;
    Ref<GameObject> orignalParent;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

    bool held() const { return held_; }

private:
    void DisableObjects();
    void SetSortingOrder(int order);
    Vec3 FingerWorld(float depth) const;

    bool held_ = false;
};
