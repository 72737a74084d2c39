#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;
class Scene;
class Collider2D;

// Maps the objects and components of a template to those of its copy, so that a copied
// component can point at its own copy's parts instead of the template's.
class CloneMap {
 public:
  void Add(const void* from, void* to) { map_[from] = to; }
  template <class T>
  T* Find(T* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? from : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const void*, void*> map_;
};

template <class T>
class Behaviour;

class Component {
 public:
  virtual ~Component() = default;
  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;
  // This component as a T, or null when it is of another kind. Compares one address: no cast.
  template <class T>
  T* As() const {
    static_assert(std::is_base_of_v<Behaviour<T>, T>, "components are found by the kind Behaviour<T> gives them");
    return kind_ == Behaviour<T>::Kind() ? static_cast<T*>(const_cast<Component*>(this)) : nullptr;
  }

  // Called once, when the scene first runs it (or at once for a copy made at run time).
  virtual void Awake() {}
  // Called once, before the component's first per-frame update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnTriggerStay(Collider2D& /*other*/) {}
  virtual void OnTriggerExit(Collider2D& /*other*/) {}

  virtual std::unique_ptr<Component> Clone() const = 0;
  // Points references at parts of the same template to their copies.
  virtual void Relink(const CloneMap& /*map*/) {}

  bool enabled = true;

 private:
  template <class T>
  friend class Behaviour;
  friend class GameObject;
  friend class Scene;
  const void* kind_ = nullptr;  // one address per kind of component, set by Behaviour<T>
  bool updates_ = true;         // its kind has an Update of its own
  GameObject* owner_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
};

// Gives a component its copy operation from its copy constructor, and its kind. A kind is never subclassed
// (a copy would lose the subclass), so finding one by its exact kind finds what a cast would.
template <class T>
class Behaviour : public Component {
 public:
  Behaviour() {
    kind_ = Kind();
    updates_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
  static const void* Kind() {
    static constexpr char tag = 0;
    return &tag;
  }
};

// Placement of a UI element: anchors are fractions of the parent (y up), sizes and positions
// in reference units (a 1920x1080 screen).
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{0, 0};

  void Stretch() { anchorMin = {0, 0}, anchorMax = {1, 1}, sizeDelta = {0, 0}, anchoredPosition = {0, 0}; }
};

class GameObject {
 public:
  GameObject(Scene& scene, std::string name) : name(std::move(name)), scene_(&scene) {}
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;
  Vec3 localPosition{};
  Vec3 localEulerAngles{};  // degrees, counter-clockwise; only z turns a 2D object
  Vec3 localScale{1, 1, 1};
  std::optional<RectTransform> rect;  // set on interface elements

  Scene& scene() const { return *scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& AddChild(std::string childName);
  // Moves this object under another parent, keeping its local values.
  void SetParent(GameObject& newParent);
  // The first descendant at a path of names such as "Box/Title".
  GameObject* Find(std::string_view path) const;

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }

  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);
  float WorldAngle() const;
  Vec2 WorldScale() const;
  // Local (x, y) of this object to world (x, y).
  Vec2 LocalToWorld(Vec2 local) const;
  Vec2 WorldToLocal(Vec2 world) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // The first component of kind T. Compares one address per component: it runs for every element on every frame.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (T* t = c->As<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> Detach();
  GameObject& Adopt(std::unique_ptr<GameObject> child);

  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroyed_ = false;
};

}  // namespace engine
