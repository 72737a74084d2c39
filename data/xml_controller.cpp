#include "data/xml_controller.h"

#include <charconv>
#include <pugixml.hpp>

#include "board/row.h"
#include "data/level_text.h"
#include "engine/log.h"
#include "engine/scene.h"

XmlController* XmlController::instance = nullptr;

namespace {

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
  xmlDocument = std::make_unique<pugi::xml_document>();
  // The parser does not recurse, so any nesting the size cap lets in is safe; text made only of white
  // space is kept, since a question's text is taken character for character.
  const pugi::xml_parse_result parsed =
      xmlDocument->load_buffer(textAsset.data(), textAsset.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) return fail(std::string("not well formed (") + parsed.description() + ")");

  for (int id = 0; id < LEVELS_PER_PACK; ++id) {
    const std::string where = "level " + std::to_string(id);
    const std::string query = "data/level[@id='" + std::to_string(id) + "']";
    const pugi::xml_node node = xmlDocument->select_node(query.c_str()).node();
    if (!node) return fail(where + " is missing");
    const pugi::xml_node move = node.child("move"), question = node.child("question"), answer = node.child("answer");
    if (!move || !question || !answer) return fail(where + " lacks its move, question or answer");
    const auto moves = ReadMove(WholeText(move));
    if (!moves) return fail(where + " has a move that is not an integer");
    std::string questionText = WholeText(question);
    if (questionText.size() > MAX_QUESTION_LENGTH)
      return fail(where + " has a question longer than " + std::to_string(MAX_QUESTION_LENGTH) + " characters");
    levels.emplace_back(*moves, std::move(questionText), WholeText(answer));
    for (char c : levels.back().question)
      if (!board::IsQuestionCharacter(c))
        engine::Log("pack " + std::to_string(pack) + " " + where + ": the question holds '" + std::string(1, c) +
                    "', which the board cannot draw; that level is not built");
  }
  return true;
}
