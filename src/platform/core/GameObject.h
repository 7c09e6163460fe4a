#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Screen.h"

class Animated;
class Behaviour;
class GameObject;
class Component;
class Graphic;

// Local position, rotation (Euler degrees) and scale, plus the size of the
// object's rectangle on the canvas. World units are canvas pixels, origin at
// the screen centre, y up.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vec3 localPosition{0, 0, 0};
    Vec3 localEulerAngles{0, 0, 0};
    Vec3 localScale{1, 1, 1};
    Vec2 size{100, 100};
    // Held with the screen's top or bottom edge as the screen grows past the core (a bar), and
    // children with it; `coverScreen`: its own rectangle grows, aspect kept, to cover the
    // whole screen (a backdrop, a blocking panel).
    ScreenAnchor anchor = ScreenAnchor::Centre;
    bool coverScreen = false;

    GameObject* gameObject() const { return owner_; }
    GameObject* parent() const;
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const;
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetSiblingIndex(int index);

    Vec3 position() const;  // world position
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;  // world scale
    float worldRotationZ() const;

private:
    GameObject* owner_;
};

class GameObject : public Object {
public:
    // Creates an object; without a parent it becomes a root of the loaded scene.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // Deep copy of the object, its children and every copyable component.
    static GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);
    // Takes effect at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DontDestroyOnLoad(GameObject* object);

    GameObject(const std::string& name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{this};

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants, in hierarchy order (an object before its children).
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parent() const { return parent_; }

    // Object of that name among this one's descendants (depth first), or null.
    GameObject* FindChild(const std::string& childName) const;
    std::string Path() const;

private:
    friend class Transform;
    friend class Engine;
    Component* Attach(std::unique_ptr<Component> component);
    void ForEachInHierarchy(const std::function<void(const GameObject*)>& visit, bool includeInactive) const;

    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool dontDestroyOnLoad_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Anything attached to an object. Components are copied by Instantiate when
// they can be copy-constructed.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const {
        return gameObject_->GetComponent<T>();
    }

    // The kinds the frame walks for, answered without a dynamic_cast per component per frame.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual Animated* AsAnimated() { return nullptr; }

protected:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    virtual void EnabledChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>)
        component->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInHierarchy(
        [&](const GameObject* o) {
            for (auto& c : o->components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}
