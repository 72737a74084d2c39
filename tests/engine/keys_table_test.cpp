#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input.h"

using engine::Action;
using engine::Key;
using engine::KeyPress;

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  for (size_t at = 0;;) {
    const size_t next = text.find(by, at);
    parts.push_back(text.substr(at, next - at));
    if (next == std::string::npos) return parts;
    at = next + by.size();
  }
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" `"), last = text.find_last_not_of(" `");
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The keys one cell of the README's table names: "Enter or Space", "Tab, Shift+Tab", "D-pad or left stick".
std::vector<KeyPress> KeysIn(const std::string& cell, bool gamepad) {
  std::vector<KeyPress> keys;
  for (const std::string& listed : Split(cell, ","))
    for (const std::string& raw : Split(listed, " or ")) {
      const std::string word = Trim(raw);
      if (word.empty()) continue;
      if (word == "arrows") {
        for (const char* name : {"Left", "Right", "Up", "Down"}) keys.push_back(*engine::KeyNamed(name));
      } else if (word == "D-pad" || word == "left stick") {  // the pump turns the stick's lean into the D-pad
        for (const char* name : {"dpleft", "dpright", "dpup", "dpdown"})
          keys.push_back({*engine::PadButtonNamed(name)});
      } else if (gamepad) {
        const auto button = engine::PadButtonNamed(word);
        EXPECT_TRUE(button) << "the README names a gamepad button the game does not know: " << word;
        if (button) keys.push_back({*button});
      } else {
        const auto key = engine::KeyNamed(word);
        EXPECT_TRUE(key) << "the README names a key the game does not know: " << word;
        if (key) keys.push_back(*key);
      }
    }
  return keys;
}

struct Row {
  std::string line;
  std::vector<KeyPress> keyboard, gamepad;
};

std::vector<Row> ReadmeKeysTable() {
  std::ifstream in(STICKFIX_README);
  std::string line;
  while (std::getline(in, line) && line != "### Keyboard and gamepad") {}
  while (std::getline(in, line) && !line.starts_with("|---")) {}
  std::vector<Row> rows;
  while (std::getline(in, line) && line.starts_with("|")) {
    const std::vector<std::string> cells = Split(line, "|");  // "", keyboard, gamepad, ...
    if (cells.size() < 3) continue;
    rows.push_back({line, KeysIn(cells[1], false), KeysIn(cells[2], true)});
  }
  return rows;
}

std::set<Action> ActionsOf(const std::vector<KeyPress>& keys, const std::string& row) {
  std::set<Action> actions;
  for (const KeyPress& k : keys) {
    const auto action = engine::ActionOf(k);
    EXPECT_TRUE(action) << "a key of the README's row means nothing to the game: " << row;
    if (action) actions.insert(*action);
  }
  return actions;
}

}  // namespace

// The README's keys table and the game's one table of what each key means say the same: the keys of a row
// mean the same on the keyboard and the gamepad, no meaning is given on two rows, and every key the game
// gives a meaning to is in the README with that meaning.
TEST(KeysTable, TheReadmeSaysWhatEveryKeyMeansAsTheGameDoes) {
  const std::vector<Row> rows = ReadmeKeysTable();
  ASSERT_GE(rows.size(), 5u) << "the README's keys table is gone";
  std::map<Action, std::string> saidOn;
  std::vector<std::pair<KeyPress, Action>> listed;
  for (const Row& row : rows) {
    const std::set<Action> keyboard = ActionsOf(row.keyboard, row.line), gamepad = ActionsOf(row.gamepad, row.line);
    if (!keyboard.empty() && !gamepad.empty()) {
      EXPECT_EQ(keyboard, gamepad) << row.line;
    }
    for (const std::set<Action>* actions : {&keyboard, &gamepad})
      for (Action a : *actions) {
        const auto [at, first] = saidOn.emplace(a, row.line);
        if (!first) {
          EXPECT_EQ(at->second, row.line) << "one meaning on two rows";
        }
      }
    for (const std::vector<KeyPress>* keys : {&row.keyboard, &row.gamepad})
      for (const KeyPress& k : *keys)
        if (const auto a = engine::ActionOf(k)) listed.emplace_back(k, *a);
  }
  for (int k = static_cast<int>(Key::LEFT); k <= static_cast<int>(Key::PAD_BACK); ++k)
    for (const auto& [shift, alt] : {std::pair{false, false}, {true, false}, {false, true}}) {
      const KeyPress press{static_cast<Key>(k), shift, alt};
      const auto action = engine::ActionOf(press);
      if (!action) continue;
      // A key the README lists plainly means the same with a modifier the table does not spell out.
      const bool said = std::any_of(listed.begin(), listed.end(), [&](const auto& l) {
        return l.first.key == press.key && l.second == *action &&
               (l.first == press || engine::ActionOf({press.key}) == *action);
      });
      EXPECT_TRUE(said) << "key " << k << (shift ? " with Shift" : "") << (alt ? " with Alt" : "")
                        << " has a meaning the README does not give it";
    }
}

// What a key means depends on its modifiers, and a held key steps on but presses once.
TEST(KeysTable, ModifiersAndRepeatsChangeWhatAKeyMeans) {
  const struct {
    KeyPress press;
    std::optional<Action> action;
  } cases[] = {
      {{Key::TAB}, Action::NEXT},           {{Key::TAB, true}, Action::PREVIOUS},
      {{Key::RETURN}, Action::PRESS},       {{Key::RETURN, false, true}, Action::FULL_SCREEN},
      {{Key::SPACE, false, true}, {}},      {{Key::LEFT, false, false, true}, Action::LEFT},
      {{Key::TAB, false, false, true}, Action::NEXT}, {{Key::RETURN, false, false, true}, {}},
      {{Key::F11, false, false, true}, {}}, {{Key::PAD_START}, Action::NATURAL},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::ActionOf(c.press), c.action)
        << static_cast<int>(c.press.key) << " shift " << c.press.shift << " alt " << c.press.alt;
  engine::Input input;
  input.KeyDown({Key::ESCAPE});
  EXPECT_TRUE(input.actions.empty()) << "the back key acts as it comes up";
  input.KeyUp(Key::ESCAPE);
  input.KeyUp(Key::RETURN);
  EXPECT_EQ(input.actions, std::vector<Action>{Action::BACK});
  EXPECT_TRUE(input.Take(Action::BACK));
  EXPECT_FALSE(input.Take(Action::BACK)) << "taken once";
}
