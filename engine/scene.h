#pragma once
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/focus.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics2d.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "engine/services.h"
#include "engine/store.h"
#include "engine/ui.h"

namespace engine {

// The platform the scene runs on; tests hand in null twins.
struct Platforms {
  AudioDevice& audio;
  KeyValueStore& store;
  Clock& clock;
  Random& random;
  Platform& platform;
  Resources& resources;
};

// The one scene: a world tree drawn through the camera and an interface tree laid over it.
// The largest side of a window or screen the game draws, in pixels: above every screen a player has, and
// short of sizes whose every frame would cost gigabytes.
inline constexpr int MAX_SCREEN_SIDE = 8192;

class Scene {
 public:
  explicit Scene(Platforms platforms);
  ~Scene();

  GameObject& world() { return *world_; }
  GameObject& canvas() { return *canvas_; }
  const GameObject& world() const { return *world_; }
  const GameObject& canvas() const { return *canvas_; }
  Camera& camera() { return *camera_; }
  const Camera& camera() const { return *camera_; }
  UiSystem& ui() { return ui_; }
  const UiSystem& ui() const { return ui_; }
  KeyFocus& focus() { return focus_; }
  const KeyFocus& focus() const { return focus_; }
  Sequences& sequences() { return sequences_; }
  Physics2D& physics() { return physics_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  const Platforms& platforms() const { return platforms_; }

  // Templates: object trees kept out of the scene and copied into it on demand.
  GameObject& CreateTemplate(const std::string& path);
  GameObject* FindTemplate(const std::string& path) const;
  GameObject& Instantiate(const GameObject& original, GameObject& parent);
  GameObject& Instantiate(const std::string& path, GameObject& parent);

  // The object leaves its parent at once and is freed at the end of the frame; its sequences end.
  void Destroy(GameObject& object);

  // One frame: pointer and keys on the interface, awakenings and starts, updates, sequences, triggers.
  void Step(float dt);

  float deltaTime() const { return deltaTime_; }
  // The time that passes for animations that only liven up a resting screen: none while the window is away.
  float idleDeltaTime() const { return windowAway ? 0 : deltaTime_; }
  long frameCount() const { return frame_; }
  Vec2 screenSize{1280, 720};  // each side at most MAX_SCREEN_SIDE
  SafeArea safeArea;  // in the window's pixels, like screenSize
  // The window less its safe area's insets: where controls and texts belong.
  ScreenRect SafeRect() const;
  int targetFrameRate = 60;  // 0 runs as fast as the display allows
  bool windowAway = false;   // unfocused, hidden or minimised

  // The first shown object so named ("Box" or "Panel/Box"), in the world or the interface.
  GameObject* FindVisible(std::string_view path) const;
  // Its centre on the screen: the interface through its rectangle, the world through the camera.
  Vec2 ScreenCentre(const GameObject& object) const;
  bool IsUi(const GameObject& object) const;
  // Its rectangle on the screen: for a control its touch area, for a world object its picture's bounds
  // (none: a point at its centre).
  ScreenRect ScreenArea(const GameObject& object) const;

 private:
  friend class GameObject;
  std::unique_ptr<GameObject> CopyTree(const GameObject& original, CloneMap& map);
  void CollectShown(const GameObject& o);
  void RunComponents();
  void FreeDestroyed();
  void ArrangeIfReshaped();

  Platforms platforms_;
  std::unique_ptr<GameObject> root_;
  GameObject* world_;
  GameObject* canvas_;
  Camera* camera_;
  UiSystem ui_;
  KeyFocus focus_;
  Sequences sequences_;
  Physics2D physics_;
  Input input_;
  std::map<std::string, std::unique_ptr<GameObject>> templates_;
  std::vector<std::unique_ptr<GameObject>> destroyed_;
  std::vector<Component*> shown_;  // the components of shown objects that have, or may have, work to do
  std::vector<Component*> live_;   // this frame's enabled ones
  // Objects or components added, objects shown, hidden or moved to another parent: what is shown may have changed.
  long hierarchyChanges_ = 0;
  long shownFor_ = -1;  // the count of those changes `shown_` was gathered at
  std::optional<std::pair<Vec2, SafeArea>> arrangedFor_;  // the window's shape the arrangements last ran for
  float deltaTime_ = 0;
  double time_ = 0;
  long frame_ = 0;
};

}  // namespace engine
