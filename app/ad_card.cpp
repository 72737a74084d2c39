/*
 * Builds the ad card from a tag at the top left, a title in the middle, a countdown and close
 * button at the top right, and a progress strip along the bottom. The parts that change later are
 * handed to AdsNetwork as addresses of scene objects, so they hold only while the card exists. The
 * close button keeps a reference to the same AdsNetwork, which must outlive it.
 */
#include "app/screens.h"
#include "engine/catalogue.h"
#include "app/panel_kit.h"
#include "app/ui_kit.h"
#include "engine/ads.h"

namespace app {
using namespace engine;
using namespace kit;
using panel::PlaceAt;

namespace {
constexpr float UPRIGHT_CORNERS = 1.3f;
}  // namespace

void BuildAdCard(Scene& scene, AdsNetwork& ads) {
  GameObject& card = Screen(scene.canvas(), "AdPanel", SCREEN_OFF);
  ads.card = &card;

  GameObject& tag = Element(card, "Tag", {0, 0}, {1, 1});
  PlaceAt(tag, {0, 1}, {0, 1}, {420, 84}, {40, -40});
  AddImage(tag, WithAlpha(WHITE, 0.12f), "panel", 32);
  ads.tagText = &Label(tag, "Word", "Advertisement", TEXT_NOTE, WithAlpha(WHITE, 0.85f), {0, 0}, {1, 1});

  GameObject& middle = Element(card, "Middle", {0.5f, 0.5f}, {0.5f, 0.5f});
  PlaceAt(middle, {0.5f, 0.5f}, {0.5f, 0.5f}, {1200, 640});
  Icon(middle, "Coin", "coin", {0.36f, 0.42f}, {0.64f, 0.98f});
  Label(middle, "Title", "stickfix", TEXT_DISPLAY, WHITE, {0, 0.15f}, {1, 0.42f}).bold = true;
  Label(middle, "Line", engine::Tr("One stick can change everything."), TEXT_BUTTON, WithAlpha(WHITE, 0.7f), {0, 0}, {1, 0.15f});

  GameObject& ring = Element(card, "Countdown", {0, 0}, {1, 1});
  PlaceAt(ring, {1, 1}, {1, 1}, {110, 110}, {-40, -40});
  AddImage(ring, WithAlpha(WHITE, 0.16f), "circle").raycastTarget = false;
  ads.countdownText = &Label(ring, "Seconds", "5", TEXT_FIGURE, WHITE, {0, 0}, {1, 1});
  ads.countdownText->bold = true;

  GameObject& track = Element(card, "Track", {0, 0}, {1, 0.012f});
  AddImage(track, WithAlpha(WHITE, 0.15f)).raycastTarget = false;
  // Both anchors lie on the track's left edge, so the bar starts with no width.
  GameObject& played = Element(track, "Played", {0, 0}, {0, 1});
  AddImage(played, BUTTON).raycastTarget = false;
  ads.progressBar = &played;

  // Solid and light on the dark card, so the kit gives it ink: as legible as any other button.
  Button& close = MakeButton(card, "AdCloseButton", engine::Tr("Close \u00d7"), {0, 0}, {1, 1}, CARD, [&ads] { ads.Close(); });
  // The button ends 180 from the right, and the ring takes up 40 + 110 = 150, which leaves a gap
  // of 30. Both centre 95 below the top: 47 + 96 / 2 and 40 + 110 / 2.
  PlaceAt(close.gameObject(), {1, 1}, {1, 1}, {250, 96}, {-180, -47});
  close.gameObject().Find("Caption")->GetComponent<Text>()->fontSize = TEXT_NOTE;
  ads.closeButton = &close.gameObject();
  panel::TouchPad(close.gameObject(), {250, 176});

  // Its corners keep inside the safe area; upright, they are a size up, for a thumb and for reading.
  for (GameObject* corner : {&tag, &close.gameObject(), &ring}) {
    const bool left = corner == &tag;
    panel::Arrange(*corner, [corner, left, zoom = panel::Zoom(*corner)](const panel::Room& room) {
      zoom(room.upright ? UPRIGHT_CORNERS : 1);
      Vec2& at = corner->rect->anchoredPosition;
      // Insets push inwards: 60 at the right and 30 at the top move a right-hand corner by (-60,
      // -30).
      at = at + Vec2{left ? room.left : -room.right, -room.top};
    });
  }
}

}  // namespace app
