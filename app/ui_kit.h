#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/note.h"
#include "engine/scene.h"
#include "engine/tween.h"

// Small helpers that keep the scene's layout readable: every element is placed by its anchors.
//
// Pictures under assets/images/ (all drawn by tools/assets), named without ".png":
//   icons, white, tinted by the Image colour: icon_lock, icon_gear, icon_gift, icon_back, icon_check,
//   icon_hint (light bulb), icon_restart (circular arrow), icon_music, icon_sound, icon_privacy (shield);
//   in full colour: coin, card_back (a face-down reward card), logo (the title's sum in matchsticks);
//   white shapes: star, circle, panel and its outline ring (nine-sliced, border 32), button (nine-sliced, border 32, with a lip).
namespace app::kit {

// Every press sounds through PlayClick() (menus/click.h), played by the controller's handler before it acts.

// The one palette of every screen.
inline constexpr engine::Color WHITE{1, 1, 1, 1};
inline constexpr engine::Color BLACK{0, 0, 0, 1};
inline constexpr engine::Color CLEAR{0, 0, 0, 0};                  // takes presses, shows nothing
inline constexpr engine::Color INK{0.13f, 0.15f, 0.3f, 1};         // text on light cards
inline constexpr engine::Color MUTED{1, 1, 1, 0.72f};              // secondary text on dark ground
inline constexpr engine::Color INK_MUTED{0.13f, 0.15f, 0.3f, 0.6f};
inline constexpr engine::Color BUTTON{0.98f, 0.72f, 0.25f, 1};     // the main action
inline constexpr engine::Color BUTTON_BLUE{0.2f, 0.42f, 0.85f, 1}; // secondary actions
inline constexpr engine::Color CARD{0.96f, 0.95f, 0.92f, 1};
inline constexpr engine::Color SWITCH_OFF{0.62f, 0.65f, 0.76f, 1}; // the track of a switch that is off
inline constexpr engine::Color LOCKED{0.62f, 0.65f, 0.78f, 1};     // a card that cannot be opened yet
inline constexpr engine::Color GOOD{0.3f, 0.78f, 0.45f, 1};        // check marks, progress
inline constexpr engine::Color GOLD{1, 0.82f, 0.35f, 1};           // coins gained
inline constexpr engine::Color NIGHT{0.06f, 0.08f, 0.25f, 0.85f};    // top bars and the sidebar
inline constexpr engine::Color DIM{0, 0, 0, 0.5f};                 // behind a pop-up
inline constexpr engine::Color SHADE{0.03f, 0.05f, 0.18f, 0.45f};  // under a screen's content
inline constexpr engine::Color FOCUS{0.3f, 0.9f, 1, 1};            // the keys' ring, on dark ground and on cards
inline constexpr engine::Color VEIL{0.02f, 0.03f, 0.1f, 0.94f};    // behind the daily reward's cards: what lies under stays quiet
inline constexpr engine::Color SCREEN_OFF{0.08f, 0.08f, 0.1f, 1};  // behind an advertisement
inline constexpr engine::Color SPARK{1, 0.74f, 0.18f, 1};          // bursts of stars
inline constexpr engine::Color WARNING{1, 0.8f, 0.6f, 1};          // something went wrong, said in passing
// A palette colour seen through: glass over a dark ground, a shadow under a figure.
constexpr engine::Color WithAlpha(engine::Color colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

// Text sizes in reference units (a 1080 high screen).
inline constexpr float TEXT_TITLE = 190;
inline constexpr float TEXT_DISPLAY = 150;  // the one figure a panel is about: an answer, a prize
inline constexpr float TEXT_BANNER = 110;   // a pop-up's headline
inline constexpr float TEXT_HEADING = 88;
inline constexpr float TEXT_GLYPH = 80;     // a character standing for an icon
inline constexpr float TEXT_LARGE = 72;
inline constexpr float TEXT_COUNTER = 64;   // the balance on the board's top bar
inline constexpr float TEXT_FIGURE = 60;    // a changing figure: a countdown, a coin change
inline constexpr float TEXT_BUTTON = 56;
inline constexpr float TEXT_BODY = 48;
inline constexpr float TEXT_NOTE = 44;
inline constexpr float TEXT_SMALL = 36;

// The menus' frame: the sidebar's width and the bottom of a top bar, in fractions of the screen.
inline constexpr float SIDEBAR_WIDTH = 0.12f;
inline constexpr float TOPBAR_BOTTOM = 0.85f;

// An element filling the anchor rectangle (min to max, fractions of the parent, y up).
engine::GameObject& Element(engine::GameObject& parent, const std::string& name, engine::Vec2 min, engine::Vec2 max);
engine::Image& AddImage(engine::GameObject& element, engine::Color color, const std::string& sprite = "",
                        int slice = 0);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
                    engine::Color color, engine::Vec2 min, engine::Vec2 max,
                    engine::Text::Align align = engine::Text::Align::CENTER);
// A picture kept in its own proportions inside the rectangle; it never takes the pointer.
engine::Image& Icon(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                    engine::Vec2 min, engine::Vec2 max, engine::Color color = WHITE);
// A rounded button with a caption; `onClick` runs when it is pressed and released.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           engine::Vec2 min, engine::Vec2 max, engine::Color color, std::function<void()> onClick);
// A round button showing an icon; the rectangle should be square on screen.
engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                           engine::Vec2 min, engine::Vec2 max, engine::Color color, std::function<void()> onClick);
// A template of a button for a list's content: anchored and pivoted at the content's top centre, with the
// lipped button picture; the screen's controller sizes it and places each copy.
engine::GameObject& ListButtonTemplate(engine::Scene& scene, const std::string& path, engine::Color color);
// Keeps an element at the shape its anchors give it on the reference screen, scaled with the screen, so that
// a tall or a very wide window does not stretch it; it stays around the same point of its parent. The element
// and the panels above it must be placed by their anchors alone.
engine::GameObject& KeepShape(engine::GameObject& element);
// A picture in the world, drawn `size` world units large; higher orders draw on top.
engine::SpriteRenderer& Sprite(engine::GameObject& object, const std::string& sprite, engine::Vec2 size,
                               engine::Color color, int order);
// The ring round the control the keys are on, laid over the whole interface: call it after the last screen
// is built, so it draws on top of all of them.
engine::GameObject& FocusRing(engine::Scene& scene);
// A full-screen panel that takes every press, so nothing under it reacts.
engine::GameObject& Screen(engine::GameObject& parent, const std::string& name, engine::Color backdrop);

// A setting that is on or off: a wide button with an icon, a caption and a sliding switch reading "OFF";
// the controller shows and hides its "ON" face (`check`) over it.
struct Switch {
  engine::Button& button;
  engine::GameObject& check;
};
Switch MakeSwitch(engine::GameObject& parent, const std::string& name, const std::string& caption,
                  const std::string& icon, engine::Vec2 min, engine::Vec2 max, std::function<void()> onClick);

// A line said in passing near the bottom of `parent` (a lock's reason, say): hidden until its controller
// shows it, then gone by itself. It takes no presses.
engine::FadingNote& MakeNote(engine::GameObject& parent, const std::string& name, engine::Vec2 min, engine::Vec2 max);

// A vertically scrolling area: the view clips and drags `content`, which is pinned to its top edge,
// spans its width, and is as tall as its sizeDelta.y says.
struct ScrollList {
  engine::ScrollView& view;
  engine::GameObject& content;
};
ScrollList MakeScrollList(engine::GameObject& parent, const std::string& name, engine::Vec2 min, engine::Vec2 max);

// The anchors of `count` equal cells, `columns` to a row, as Grid lays them out.
std::vector<engine::Anchors> GridCells(int count, int columns, engine::Vec2 min, engine::Vec2 max, engine::Vec2 gap);
// `count` equal cells, `columns` to a row, sharing the rectangle with `gap` (a fraction of the rectangle)
// between neighbours; a last row that is not full is centred. Named prefix1, prefix2, ...
std::vector<engine::GameObject*> Grid(engine::GameObject& parent, const std::string& prefix, int count, int columns,
                                      engine::Vec2 min, engine::Vec2 max, engine::Vec2 gap);

// A button copied from a template keeps the template's onClick, which still points at the template's
// objects. Added to the template, this sets each copy's button to call its own copy's component.
template <class T>
class ClickBinding : public engine::Behaviour<ClickBinding<T>> {
 public:
  ClickBinding(void (T::*handler)(), void (T::*refused)()) : handler_(handler), refused_(refused) {}
  void Awake() override {
    engine::GameObject& self = this->gameObject();
    T* target = self.template GetComponent<T>();
    engine::Button* button = self.template GetComponent<engine::Button>();
    if (!target || !button) return;
    button->onClick = [target, handler = handler_] { (target->*handler)(); };
    if (refused_) button->onRefused = [target, refused = refused_] { (target->*refused)(); };
  }

 private:
  void (T::*handler_)();
  void (T::*refused_)();
};

// `refused`, if given, hears presses while the button cannot be pressed.
template <class T>
void BindClickPerCopy(engine::GameObject& templateRoot, void (T::*handler)(), void (T::*refused)() = nullptr) {
  templateRoot.AddComponent<ClickBinding<T>>(handler, refused);
}

}  // namespace app::kit
