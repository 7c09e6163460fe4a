/*
 * Keeps the tree of scene objects: who owns whom, where each one stands in the world, and whether
 * it is active. A parent owns its children and the engine owns the roots, so moving an object in
 * the tree moves its unique_ptr. World position, scale and activity are not stored but worked out
 * by walking up the parents. Changes that start or stop an object are made in the tree first and
 * then told to the engine, which wakes or stops the behaviours.
 */
#include "platform/core/GameObject.h"

#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns from the x axis towards the y axis: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// ---- Transform ----

GameObject* Transform::parent() const { return owner_->parent_; }

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

GameObject* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return owner_->children_[index].get();
}

// An object without a parent is counted among the engine's roots. The result is -1 if it is in
// neither list.
int Transform::GetSiblingIndex() const {
    const auto& siblings = owner_->parent_ ? owner_->parent_->children_ : Engine::Instance().roots();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == owner_) return static_cast<int>(i);
    return -1;
}

// Roots are not reordered. The index is the place after the move: with A, B, C, moving A to 1
// takes it out (B, C) and puts it back as B, A, C.
void Transform::SetSiblingIndex(int index) {
    if (!owner_->parent_) return;
    auto& siblings = owner_->parent_->children_;
    int from = GetSiblingIndex();
    if (from < 0) return;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

// The huge index is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Multiplies the scales axis by axis up the tree; rotations play no part.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (GameObject* p = owner_->parent_; p; p = p->parent_) {
        s.x *= p->transform.localScale.x;
        s.y *= p->transform.localScale.y;
        s.z *= p->transform.localScale.z;
    }
    return s;
}

float Transform::worldRotationZ() const {
    float r = localEulerAngles.z;
    for (GameObject* p = owner_->parent_; p; p = p->parent_) r += p->transform.localEulerAngles.z;
    return r;
}

Vec3 Transform::position() const {
    Vec3 pos = localPosition;
    // An anchor moves the object and all under it on the screen, whatever their scale.
    float shift = Screen::AnchorShift(anchor);
    // Each parent scales, then rotates, then moves the point. Local (1, 0) under a parent at (5,
    // 5) with scale 2 and a turn of 90 degrees goes to (2, 0), (0, 2) and then (5, 7), before any
    // anchor shift.
    for (GameObject* p = owner_->parent_; p; p = p->parent_) {
        const Transform& t = p->transform;
        Vec2 xy = Rotate({pos.x * t.localScale.x, pos.y * t.localScale.y}, t.localEulerAngles.z);
        pos = {t.localPosition.x + xy.x, t.localPosition.y + xy.y, t.localPosition.z + pos.z * t.localScale.z};
        shift += Screen::AnchorShift(t.anchor);
    }
    pos.y += shift;
    return pos;
}

void Transform::SetPosition(Vec3 world) {
    // Only this object's own shift is taken off here; the parents' shifts are already inside the
    // parent's position().
    world.y -= Screen::AnchorShift(anchor);
    GameObject* p = owner_->parent_;
    if (!p) {
        localPosition = world;
        return;
    }
    Vec3 origin = p->transform.position();
    Vec3 scale = p->transform.lossyScale();
    // Undoes the parents' steps in reverse: move back, rotate back, then divide by the scale.
    Vec2 xy = Rotate({world.x - origin.x, world.y - origin.y}, -p->transform.worldRotationZ());
    // A parent flattened to zero scale would otherwise cause a division by zero.
    auto safe = [](float v) { return std::fabs(v) < 1e-6f ? 1e-6f : v; };
    localPosition = {xy.x / safe(scale.x), xy.y / safe(scale.y), (world.z - origin.z) / safe(scale.z)};
}

void Transform::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == owner_->parent_) return;
    // The walk begins at newParent itself, so an object cannot become its own parent either. A
    // loop would cut the branch off from the roots and leave every walk up the parents endless.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == owner_) {
            Log::Error("cannot make " + owner_->name + " a child of its own descendant");
            return;
        }
    // Read before the move, while the old parents still count.
    Vec3 world = position();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner_->activeInHierarchy();

    // Holds the object between its two owners; without it, erasing the old entry would delete the
    // object and its children.
    std::unique_ptr<GameObject> self;
    if (GameObject* old = owner_->parent_) {
        auto& siblings = old->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == owner_) {
                self = std::move(*it);
                siblings.erase(it);
                break;
            }
    } else {
        self = Engine::Instance().DetachRoot(owner_);
    }
    if (!self) return;
    owner_->parent_ = newParent;
    if (newParent) newParent->children_.push_back(std::move(self));
    else Engine::Instance().AddRoot(std::move(self));

    // Without this the local values stay as they are and are read against the new parent, so the
    // object may jump.
    if (worldPositionStays) {
        SetPosition(world);
        Vec3 parentScale = newParent ? newParent->transform.lossyScale() : Vec3{1, 1, 1};
        auto safe = [](float v) { return std::fabs(v) < 1e-6f ? 1e-6f : v; };
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
        localScale = {worldScale.x / safe(parentScale.x), worldScale.y / safe(parentScale.y),
                      worldScale.z / safe(parentScale.z)};
    }
    bool nowActive = owner_->activeInHierarchy();
    // The engine hears of the move only if it changed the activity, and only once the object is in
    // its new place.
    if (wasActive && !nowActive) Engine::Instance().Deactivated(owner_);
    if (!wasActive && nowActive) Engine::Instance().Activated(owner_);
}

// ---- GameObject ----

GameObject::GameObject(const std::string& n) : name(n) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it points at.
    children_.clear();
    components_.clear();
}

// The returned pointer does not own the object: the parent or the engine does.
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(name);
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        Engine::Instance().AddRoot(std::move(object));
    }
    return raw;
}

GameObject* GameObject::Instantiate(GameObject* original, GameObject* parent) {
    if (!original) {
        Log::Error("Instantiate called without an object to copy");
        return nullptr;
    }
    Engine& engine = Engine::Instance();
    engine.BeginBuild();  // the copy wakes up as a whole, like a freshly loaded object
    GameObject* copy = Create(original->name, parent);
    copy->tag = original->tag;
    copy->transform.localPosition = original->transform.localPosition;
    copy->transform.localEulerAngles = original->transform.localEulerAngles;
    copy->transform.localScale = original->transform.localScale;
    copy->transform.size = original->transform.size;
    copy->transform.anchor = original->transform.anchor;
    copy->transform.coverScreen = original->transform.coverScreen;
    // Set directly, since SetActive would tell the engine before the copy is complete.
    copy->activeSelf_ = original->activeSelf_;
    for (auto& c : original->components_) {
        if (!c->cloner_) {
            Log::Warning("Instantiate: a component of " + original->name + " cannot be copied and was left out");
            continue;
        }
        copy->Attach(c->cloner_(*c));
    }
    // Each child opens and closes a build of its own inside this one; builds are counted, so they
    // may nest.
    for (auto& child : original->children_) Instantiate(child.get(), copy);
    engine.EndBuild();
    return copy;
}

// The object is queued and not deleted here, so a behaviour may destroy its own object from inside
// a call.
void GameObject::Destroy(GameObject* object) {
    if (object) Engine::Instance().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (component) Engine::Instance().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Scene changes keep or destroy whole roots, so the object has to be one for the mark to
    // count.
    if (object->parent_) object->transform.SetParent(nullptr, true);
    object->dontDestroyOnLoad_ = true;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Under an inactive parent only the flag changes, as the object stays inactive either way. The
    // engine is told of it when the parent becomes active.
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    if (!parentActive) return;
    if (active) Engine::Instance().Activated(this);
    else Engine::Instance().Deactivated(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the engine is told, so the component can already reach its object.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Instance().ComponentAdded(raw);
    return raw;
}

// Parents come before their children. Without includeInactive, an inactive object hides its whole
// branch.
void GameObject::ForEachInHierarchy(const std::function<void(const GameObject*)>& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    visit(this);
    for (auto& c : children_)
        if (includeInactive || c->activeSelf_) c->ForEachInHierarchy(visit, includeInactive);
}

// Searches depth first, inactive objects included, and never returns the object it starts from. A
// grandchild under the first child is found before a second child of the same name.
GameObject* GameObject::FindChild(const std::string& childName) const {
    for (auto& c : children_) {
        if (c->name == childName) return c.get();
        if (GameObject* deeper = c->FindChild(childName)) return deeper;
    }
    return nullptr;
}

// Siblings that share a name get the same path.
std::string GameObject::Path() const {
    std::string path;
    for (const GameObject* o = this; o; o = o->parent_) path = "/" + o->name + path;
    return path;
}

// ---- Component ----

Transform& Component::transform() const { return gameObject_->transform; }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    // Runs for every kind of component, even on an inactive object; the steps below concern
    // behaviours only.
    EnabledChanged();
    auto* b = dynamic_cast<Behaviour*>(this);
    // During a build nothing is delivered here, since the objects wake together at its end.
    if (!b || !gameObject_ || !gameObject_->activeInHierarchy() || Engine::Instance().building()) return;
    if (value) {
        Engine::Instance().WakeBehaviour(b);
    } else if (b->enableDelivered_) {
        // OnDisable only answers an OnEnable that was delivered. The flag is cleared first, so
        // switching the behaviour on or off inside OnDisable does not start from a stale state.
        b->enableDelivered_ = false;
        Guarded("OnDisable", b, [b] { b->OnDisable(); });
    }
}
