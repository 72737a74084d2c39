/*
 * Turns the names of keys and gamepad buttons into Key values through two tables, and tells which
 * way a press points and whether it confirms. Names are lowered before the lookup, so the tables
 * must hold lower-case names. Nothing here keeps state between calls.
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
// Two names may give one key, as return and enter do.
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

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // above 127 are where char is signed.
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

std::optional<Vec2> Direction(const KeyPress& press) {
  switch (press.key) {
    case Key::LEFT: case Key::PAD_LEFT: return Vec2{-1, 0};
    case Key::RIGHT: case Key::PAD_RIGHT: return Vec2{1, 0};
    case Key::UP: case Key::PAD_UP: return Vec2{0, -1};
    case Key::DOWN: case Key::PAD_DOWN: return Vec2{0, 1};
    default: return std::nullopt;
  }
}

bool Confirms(const KeyPress& press) {
  if (press.repeat) return false;
  // Alt rules out Return and Space but not the gamepad's A.
  return press.key == Key::PAD_A || ((press.key == Key::RETURN || press.key == Key::SPACE) && !press.alt);
}

std::optional<KeyPress> KeyNamed(std::string_view name) {
  KeyPress press;
  for (bool more = true; more;) {
    more = false;
    // Six characters cover the longest prefix, shift+. One prefix comes off per pass, in either
    // order: Alt+Shift+Left sets alt, then shift, and leaves Left for the table.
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
