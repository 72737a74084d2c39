/*
 * Copies object trees into the scene, runs their components frame by frame and takes them out
 * again. Step sets the order of a frame, and RunComponents does the waking, starting and updating
 * inside it. The list of components with work is cached and gathered anew only when
 * hierarchyChanges_ has moved on. A destroyed tree leaves its parent at once but is held in
 * destroyed_ until FreeDestroyed, so pointers gathered earlier in the frame can still be asked
 * whether their object is destroyed.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// Parents come before children. The index and the size are read afresh each round because a visit,
// such as one that calls Awake, may add children.
void ForEach(GameObject& o, const std::function<void(GameObject&)>& visit) {
  visit(o);
  for (size_t i = 0; i < o.children().size(); ++i) ForEach(*o.children()[i], visit);
}

// Depth first, so a match higher on a branch wins over one below it. A hidden object rules out
// everything under it, and an empty parentName accepts any parent.
const GameObject* FindShown(const GameObject& o, std::string_view parentName, std::string_view name) {
  if (!o.activeSelf()) return nullptr;
  if (o.name == name && (parentName.empty() || (o.parent() && o.parent()->name == parentName))) return &o;
  for (auto& child : o.children())
    if (const GameObject* found = FindShown(*child, parentName, name)) return found;
  return nullptr;
}

}  // namespace

// Members are built in the order the class declares them, and these depend on it: root_ must exist
// before its two children, world_ before the camera, canvas_ before ui_, and both of those before
// focus_.
Scene::Scene(Platforms platforms)
    : platforms_(platforms),
      root_(std::make_unique<GameObject>(*this, "Scene")),
      world_(&root_->AddChild("World")),
      canvas_(&root_->AddChild("Canvas")),
      camera_(&world_->AddChild("MainCamera").AddComponent<Camera>()),
      ui_(*canvas_),
      focus_(ui_, *canvas_) {
  canvas_->rect.emplace().Stretch();
}

Scene::~Scene() = default;

GameObject& Scene::CreateTemplate(const std::string& path) {
  // Creating a path a second time frees the template that was there, so references to the earlier
  // one end here.
  auto& slot = templates_[path];
  // Named after the last part: "Menu/Box" gives "Box". Without a slash rfind returns npos, which
  // plus 1 wraps to 0, and the whole path is the name.
  slot = std::make_unique<GameObject>(*this, path.substr(path.rfind('/') + 1));
  return *slot;
}

GameObject* Scene::FindTemplate(const std::string& path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : it->second.get();
}

// Notes each original beside its copy in the map, for objects and components alike, so that Relink
// can look the copies up afterwards.
std::unique_ptr<GameObject> Scene::CopyTree(const GameObject& original, CloneMap& map) {
  auto copy = std::make_unique<GameObject>(*this, original.name);
  map.Add(&original, copy.get());
  copy->tag = original.tag;
  copy->localPosition = original.localPosition;
  copy->localEulerAngles = original.localEulerAngles;
  copy->localScale = original.localScale;
  copy->rect = original.rect;
  copy->SetActive(original.activeSelf());
  for (auto& component : original.components()) {
    auto clone = component->Clone();
    map.Add(component.get(), clone.get());
    copy->Attach(std::move(clone));
  }
  for (auto& child : original.children()) copy->Adopt(CopyTree(*child, map));
  return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject& parent) {
  CloneMap map;
  GameObject& copy = parent.Adopt(CopyTree(original, map));
  // Relinking waits until the whole tree is copied, as a component may refer to an object that
  // comes later in it.
  ForEach(copy, [&](GameObject& o) {
    for (auto& c : o.components()) c->Relink(map);
  });
  // Waking comes last, when the links are in place. Components on hidden objects are passed over
  // here; RunComponents wakes them once they are shown and enabled.
  ForEach(copy, [&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
      if (c->awoken_) continue;
      c->awoken_ = true;
      c->Awake();
    }
  });
  return copy;
}

GameObject& Scene::Instantiate(const std::string& path, GameObject& parent) {
  GameObject* original = FindTemplate(path);
  if (!original) throw std::runtime_error("no template " + path);
  return Instantiate(*original, parent);
}

void Scene::Destroy(GameObject& object) {
  // A second call, or one for an object inside a tree already destroyed, does nothing.
  if (object.destroyed_) return;
  ForEach(object, [&](GameObject& o) {
    o.destroyed_ = true;
    for (auto& c : o.components()) sequences_.StopAll(*c);
  });
  if (auto detached = object.Detach()) destroyed_.push_back(std::move(detached));
}

void Scene::CollectShown(const GameObject& o) {
  if (!o.activeSelf()) return;  // nothing under it is shown either
  for (auto& c : o.components())
    if (c->updates_ || !c->started_) shown_.push_back(c.get());  // the rest have nothing to do
  for (auto& child : o.children()) CollectShown(*child);
}

void Scene::RunComponents() {
  // The tree is walked again only when what it shows may have changed.
  if (shownFor_ != hierarchyChanges_) {
    shown_.clear();
    CollectShown(*root_);
    shownFor_ = hierarchyChanges_;
  }
  // A snapshot for this frame: components added by the calls below are not in it and get their
  // Start and Update from a later frame.
  live_.clear();
  // Disabled components stay in shown_, so switching one back on takes effect without another walk
  // of the tree.
  std::erase_if(shown_, [&](Component* c) {
    if (!c->updates_ && c->started_) return true;  // it will never have work to do again
    if (c->enabled) live_.push_back(c);
    return false;
  });
  // Taken before the first Awake, so that hiding done by an Awake or a Start also makes the update
  // loop check each object.
  const long hierarchy = hierarchyChanges_;
  // Three separate loops, so every Awake in the list comes before the first Start, and every Start
  // before the first Update. The flags are set before the calls so that neither is made twice.
  for (Component* c : live_) {
    if (c->awoken_ || c->gameObject().destroyed_) continue;
    c->awoken_ = true;
    c->Awake();
  }
  for (Component* c : live_) {
    if (c->started_ || c->gameObject().destroyed_) continue;
    c->started_ = true;
    c->Start();
  }
  for (Component* c : live_) {
    // An earlier one may have hidden this one's object; while nothing was hidden or moved, it is shown.
    const GameObject& o = c->gameObject();
    if (!o.destroyed_ && (hierarchyChanges_ == hierarchy || o.activeInHierarchy())) c->Update();
  }
}

void Scene::FreeDestroyed() {
  // Moved out first, so an object destroyed by a callback below lands in an empty destroyed_ and
  // waits for the next frame. The whole batch lives until the function returns, so a trigger
  // partner in another dying tree can still be notified.
  auto dying = std::move(destroyed_);
  for (auto& object : dying) {
    physics_.Forget(*object);
    ui_.Forget(*object);
    focus_.Forget(*object);
  }
}

namespace {
// Unlike CollectShown this goes into hidden objects too, so a closed panel is arranged for the new
// shape as well.
void CollectArrangements(const GameObject& o, std::vector<Arrangement*>& found) {
  for (const auto& c : o.components())
    if (auto* arrangement = c->As<Arrangement>(); arrangement && arrangement->arrange) found.push_back(arrangement);
  for (auto& child : o.children()) CollectArrangements(*child, found);
}
}  // namespace

void Scene::ArrangeIfReshaped() {
  const std::pair shape{screenSize, safeArea};
  // arrangedFor_ starts empty, so the first frame always arranges.
  if (arrangedFor_ && arrangedFor_->first == shape.first && arrangedFor_->second == shape.second) return;
  arrangedFor_ = shape;
  // Gathered first, since an arrangement may rebuild what lies under it.
  std::vector<Arrangement*> arrangements;
  CollectArrangements(*canvas_, arrangements);
  for (Arrangement* arrangement : arrangements)
    if (!arrangement->gameObject().destroyed()) arrangement->arrange();
}

ScreenRect Scene::SafeRect() const {
  // Insets wider than the window give an empty side, not a negative one: 100 wide with 60 off each
  // side is 0, not -20.
  return {safeArea.left, safeArea.top, std::max(0.0f, screenSize.x - safeArea.left - safeArea.right),
          std::max(0.0f, screenSize.y - safeArea.top - safeArea.bottom)};
}

void Scene::Step(float dt) {
  ArrangeIfReshaped();
  deltaTime_ = dt;
  time_ += dt;
  ++frame_;
  // The clock is set before anything else runs, so input, updates and sequences in this frame see
  // the same time.
  sequences_.SetFrame(time_, frame_, dt);
  ui_.HandlePointer(input_, screenSize);
  focus_.HandleKeys(input_, screenSize);
  RunComponents();
  sequences_.Tick();
  // Placed after updates and sequences, which may have moved the control it surrounds.
  focus_.PlaceRing(screenSize);
  physics_.Advance(dt, *world_);  // colliders live in the world; the interface has none
  // After physics, so that objects destroyed in trigger callbacks are freed in this same frame.
  FreeDestroyed();
  input_.EndFrame();
}

bool Scene::IsUi(const GameObject& object) const { return object.rect.has_value(); }

GameObject* Scene::FindVisible(std::string_view path) const {
  // Only one level of parent is understood: "A/B/Box" looks for a Box whose parent is itself named
  // "A/B".
  const auto slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::string_view parentName = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
  // The interface lies on top, so it is searched first.
  for (const GameObject* tree : {canvas_, world_})
    if (const GameObject* found = FindShown(*tree, parentName, name)) return const_cast<GameObject*>(found);
  return nullptr;
}

Vec2 Scene::ScreenCentre(const GameObject& object) const {
  if (IsUi(object)) return ui_.Place(object, screenSize).centre();
  const Vec3 p = object.WorldPosition();
  return camera_->WorldToScreen({p.x, p.y}, screenSize);
}

ScreenRect Scene::ScreenArea(const GameObject& object) const {
  if (IsUi(object)) return ui_.TouchArea(object, screenSize);
  const Vec2 centre = ScreenCentre(object);
  const auto* picture = object.GetComponent<SpriteRenderer>();
  if (!picture) return {centre.x, centre.y, 0, 0};
  const Bounds b = picture->bounds();
  // Screen y runs down, so b.min need not become the top left corner; the minimums and absolute
  // differences below put the two corners in order.
  const Vec2 a = camera_->WorldToScreen(b.min, screenSize), c = camera_->WorldToScreen(b.max, screenSize);
  return {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
}

}  // namespace engine
