/*
 * Turns device keys and gamepad buttons into the actions that screens read, and written names into
 * keys. A press goes through KeyDown to ActionOf, which looks it up in BINDINGS; the action then
 * waits in the frame's list until Take removes it or the frame ends. Back takes two steps: going
 * down raises a flag, and KeyUp queues the action. KeyNamed and PadButtonNamed share one lookup
 * over separate tables, so a button's name is not found as a keyboard key.
 */
#include "engine/input.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct Named {
  std::string_view name;
  Key key;
};
// Names here must be lower case, because Find lowers the name it is asked for and not the table's.
constexpr Named KEYS[] = {
    {"left", Key::LEFT},   {"right", Key::RIGHT},   {"up", Key::UP},         {"down", Key::DOWN},
    {"tab", Key::TAB},     {"return", Key::RETURN}, {"enter", Key::RETURN},  {"space", Key::SPACE},
    {"escape", Key::ESCAPE}, {"h", Key::H},         {"r", Key::R},           {"f11", Key::F11},
};
constexpr Named PAD_BUTTONS[] = {
    {"dpleft", Key::PAD_LEFT}, {"dpright", Key::PAD_RIGHT}, {"dpup", Key::PAD_UP}, {"dpdown", Key::PAD_DOWN},
    {"a", Key::PAD_A},         {"b", Key::PAD_B},           {"x", Key::PAD_X},     {"y", Key::PAD_Y},
    {"start", Key::PAD_START}, {"back", Key::PAD_BACK},
};

// What each key means, on every screen; the README's keys table says the same (a test holds them together).
// A key bound without a modifier means the same with Shift or Alt held.
enum class With { ANY, SHIFT, NO_SHIFT, ALT, NO_ALT };
struct Binding {
  Key key;
  With with;
  Action action;
};
// ActionOf takes the first row that matches. Rows for one key have opposite conditions, so their
// order does not matter: Alt+Return fails the PRESS row and reaches FULL_SCREEN. Alt+Space matches
// no row and means nothing.
constexpr Binding BINDINGS[] = {
    {Key::LEFT, With::ANY, Action::LEFT},          {Key::PAD_LEFT, With::ANY, Action::LEFT},
    {Key::RIGHT, With::ANY, Action::RIGHT},        {Key::PAD_RIGHT, With::ANY, Action::RIGHT},
    {Key::UP, With::ANY, Action::UP},              {Key::PAD_UP, With::ANY, Action::UP},
    {Key::DOWN, With::ANY, Action::DOWN},          {Key::PAD_DOWN, With::ANY, Action::DOWN},
    {Key::TAB, With::NO_SHIFT, Action::NEXT},      {Key::TAB, With::SHIFT, Action::PREVIOUS},
    {Key::RETURN, With::NO_ALT, Action::PRESS},    {Key::SPACE, With::NO_ALT, Action::PRESS},
    {Key::PAD_A, With::ANY, Action::PRESS},        {Key::PAD_START, With::ANY, Action::NATURAL},
    {Key::ESCAPE, With::ANY, Action::BACK},        {Key::PAD_B, With::ANY, Action::BACK},
    {Key::PAD_BACK, With::ANY, Action::BACK},      {Key::H, With::ANY, Action::HINT},
    {Key::PAD_Y, With::ANY, Action::HINT},         {Key::R, With::ANY, Action::RESTART},
    {Key::PAD_X, With::ANY, Action::RESTART},      {Key::F11, With::ANY, Action::FULL_SCREEN},
    {Key::RETURN, With::ALT, Action::FULL_SCREEN},
};

bool Matches(With with, const KeyPress& press) {
  switch (with) {
    case With::ANY: return true;
    case With::SHIFT: return press.shift;
    case With::NO_SHIFT: return !press.shift;
    case With::ALT: return press.alt;
    case With::NO_ALT: return !press.alt;
  }
  return false;
}

// A held key steps on and on; what presses, goes back or switches the window does it once.
bool Repeats(Action action) {
  // An action left out of this list repeats while its key is held, so a new one-time action has to
  // be added here.
  return action != Action::PRESS && action != Action::NATURAL && action != Action::BACK &&
         action != Action::FULL_SCREEN;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes an unsigned char because tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

template <size_t N>
std::optional<Key> Find(const Named (&table)[N], std::string_view name) {
  const std::string lower = Lower(name);
  for (const Named& n : table)
    if (n.name == lower) return n.key;
  return std::nullopt;
}

}  // namespace

std::optional<Action> ActionOf(const KeyPress& press) {
  for (const Binding& b : BINDINGS) {
    if (b.key != press.key || !Matches(b.with, press)) continue;
    // A repeat of a one-time action ends the search here, so the held key cannot fall through to a
    // later row.
    if (press.repeat && !Repeats(b.action)) return std::nullopt;
    return b.action;
  }
  return std::nullopt;
}

std::optional<Vec2> Direction(Action action) {
  switch (action) {
    case Action::LEFT: return Vec2{-1, 0};
    case Action::RIGHT: return Vec2{1, 0};
    case Action::UP: return Vec2{0, -1};
    case Action::DOWN: return Vec2{0, 1};
    default: return std::nullopt;
  }
}

void Input::KeyDown(const KeyPress& press) {
  const auto action = ActionOf(press);
  // ActionOf gives nothing for a repeated back key, so holding it does not raise the flag again on
  // later frames.
  if (action == Action::BACK) backWentDown = true;
  else if (action) actions.push_back(*action);
}

void Input::KeyUp(Key key) {
  // The lookup uses a press without modifiers or repeat. That finds the back keys because their
  // rows accept any modifier; a back row that needed Shift or Alt would not match here.
  if (ActionOf({key}) == Action::BACK) actions.push_back(Action::BACK);
}

// Removes one entry and keeps the order of the rest: with LEFT queued twice, two calls succeed and
// a third returns false.
bool Input::Take(Action action) {
  const auto at = std::find(actions.begin(), actions.end(), action);
  if (at == actions.end()) return false;
  actions.erase(at);
  return true;
}

std::optional<KeyPress> KeyNamed(std::string_view name) {
  KeyPress press;
  // Strips one prefix per pass until none is left, so they may come in either order:
  // "Alt+Shift+Tab" loses four characters, then six, and "Tab" is looked up. A name that is only
  // prefixes ends up empty and matches no key.
  for (bool more = true; more;) {
    more = false;
    const std::string lower = Lower(name.substr(0, std::min<size_t>(name.size(), 6)));
    if (lower.starts_with("shift+")) press.shift = more = true, name.remove_prefix(6);
    else if (lower.starts_with("alt+")) press.alt = more = true, name.remove_prefix(4);
  }
  const std::optional<Key> key = Find(KEYS, name);
  if (!key) return std::nullopt;
  press.key = *key;
  return press;
}

std::optional<Key> PadButtonNamed(std::string_view name) { return Find(PAD_BUTTONS, name); }

}  // namespace engine
