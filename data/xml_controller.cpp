#include "data/xml_controller.h"

#include <charconv>
#include <pugixml.hpp>

#include "board/row.h"
#include "engine/log.h"
#include "engine/scene.h"

XmlController* XmlController::instance = nullptr;

namespace {

// Element depth of a document, counted before the parser sees it: deep nesting exhausts its stack.
int NestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '<') continue;
    const char next = text[i + 1];
    if (next == '/') {
      --depth;
    } else if (next != '?' && next != '!') {
      const size_t close = text.find('>', i);
      if (close == std::string::npos) break;
      if (text[close - 1] != '/') deepest = std::max(deepest, ++depth);
      i = close;
    }
  }
  return deepest;
}

std::optional<int> ReadMove(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  const auto last = text.find_last_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  text = text.substr(first, last - first + 1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

XmlController::XmlController() = default;
XmlController::XmlController(const XmlController& other) : engine::Behaviour<XmlController>(other), levels(other.levels) {}
XmlController::~XmlController() {
  if (instance == this) instance = nullptr;
}

void XmlController::Prepare() {
  instance = this;
  levels.clear();
}

bool XmlController::LoadLevels(int pack) {
  levels.clear();
  const std::string path = "Xml/Standard/pack_" + std::to_string(pack);
  const std::string file = path + ".xml";
  auto fail = [&](const std::string& why) {
    engine::Log("level file " + file + ": " + why + "; the pack is not opened");
    levels.clear();
    return false;
  };
  auto text = scene().platforms().resources.LoadText(path, ".xml");
  if (!text) return fail("missing or unreadable");
  textAsset = std::move(*text);
  if (NestingDepth(textAsset) > MAX_NESTING) return fail("nested too deeply");
  xmlDocument = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result parsed = xmlDocument->load_buffer(textAsset.data(), textAsset.size());
  if (!parsed) return fail(std::string("not well formed (") + parsed.description() + ")");

  for (int id = 0; id < LEVELS_PER_PACK; ++id) {
    const std::string where = "level " + std::to_string(id);
    const std::string query = "data/level[@id='" + std::to_string(id) + "']";
    const pugi::xml_node node = xmlDocument->select_node(query.c_str()).node();
    if (!node) return fail(where + " is missing");
    const pugi::xml_node move = node.child("move"), question = node.child("question"), answer = node.child("answer");
    if (!move || !question || !answer) return fail(where + " lacks its move, question or answer");
    const auto moves = ReadMove(move.text().get());
    if (!moves) return fail(where + " has a move that is not an integer");
    levels.emplace_back(*moves, question.text().get(), answer.text().get());
    for (char c : levels.back().question)
      if (!board::IsQuestionCharacter(c))
        engine::Log("pack " + std::to_string(pack) + " " + where + ": the question holds '" + std::string(1, c) +
                    "', which the board cannot draw; that level is not built");
  }
  return true;
}
