#include "app/menu_backdrop.h"

#include <string>

#include "app/ui_kit.h"
#include "engine/scene.h"
#include "services/background_scaler.h"
#include "services/main_stick_anim.h"
#include "services/scale_loop_anim.h"

namespace app {
using namespace engine;

namespace {

constexpr int FALLING_STICKS = 8;
// The stick picture is 48 x 320 pixels.
constexpr Vec2 STICK_SIZE{0.27f, 1.8f};

// Shows the scenery exactly while the board screen is hidden. The background only stops being drawn, so it
// keeps its fit to the camera and is right on the very frame the menus come back.
class MenuOnly : public Behaviour<MenuOnly> {
 public:
  const GameObject* boardScreen = nullptr;
  SpriteRenderer* background = nullptr;
  GameObject* sticks = nullptr;

  void Update() override {
    const bool menus = !boardScreen->activeSelf();
    background->enabled = menus;
    sticks->SetActive(menus);
  }
};

}  // namespace

void AddMenuBackdrop(Scene& scene, const GameObject& boardScreen) {
  GameObject& root = scene.world().AddChild("MenuBackdrop");
  GameObject& background = root.AddChild("Background");
  GameObject& sticks = root.AddChild("FallingSticks");
  MenuOnly& menuOnly = root.AddComponent<MenuOnly>();
  menuOnly.boardScreen = &boardScreen;
  menuOnly.background = &kit::Sprite(background, "background", {5, 10}, kit::WHITE, -100);
  menuOnly.sticks = &sticks;
  background.AddComponent<BackgroundScaler>().camera = &scene.camera();

  for (int i = 0; i < FALLING_STICKS; ++i) {
    // Every other stick is smaller and dimmer, as if further away.
    const bool far = i % 2 == 1;
    GameObject& stick = sticks.AddChild("FallingStick" + std::to_string(i + 1));
    kit::Sprite(stick, "stick", far ? STICK_SIZE * 0.75f : STICK_SIZE, {1, 1, 1, far ? 0.35f : 0.55f}, far ? -60 : -50);
    // Spread over the whole fall, so the first frame already shows sticks on their way down.
    stick.AddComponent<MainStickAnim>().startY =
        MainStickAnim::TOP - (MainStickAnim::TOP - MainStickAnim::BOTTOM) * static_cast<float>(i) / FALLING_STICKS;
  }
}

void Pulse(GameObject& button) {
  ScaleLoopAnim& pulse = button.AddComponent<ScaleLoopAnim>();
  pulse.minScale = {1, 1, 1};
  pulse.maxScale = {1.07f, 1.07f, 1};
  pulse.speed = 0.1f;
}

}  // namespace app
