/*
 * Loads one pack of levels at a time from its XML file, all or nothing. LoadLevels reads the text,
 * parses it and collects the levels by id; a fault on the way goes through fail, which logs it and
 * empties the list. A character the board cannot draw is only logged.
 */
#include "data/xml_controller.h"

#include <pugixml.hpp>

#include "board/rules/row.h"
#include "data/level_reader.h"
#include "engine/log.h"
#include "engine/scene.h"

XmlController* XmlController::instance = nullptr;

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
    // Drops the levels already collected, so a fault at level 7 does not leave 0 to 6 behind.
    levels.clear();
    return false;
  };
  auto text = scene().platforms().resources.LoadText(path, ".xml");
  if (!text) return fail("missing or unreadable");
  textAsset = std::move(*text);
  xmlDocument = std::make_shared<pugi::xml_document>();
  const pugi::xml_parse_result parsed = ParseLevelFile(*xmlDocument, textAsset);
  if (!parsed) return fail(std::string("not well formed (") + parsed.description() + ")");

  for (int id = 0; id < LEVELS_PER_PACK; ++id) {
    const std::string where = "level " + std::to_string(id);
    const std::string query = "data/level[@id='" + std::to_string(id) + "']";
    // Looked up by id, so the order in the file does not matter and a level's index in the list
    // equals its id.
    const pugi::xml_node node = xmlDocument->select_node(query.c_str()).node();
    if (!node) return fail(where + " is missing");
    std::string problem;
    std::optional<Level> level = ReadLevel(node, problem);
    if (!level) return fail(where + " " + problem);
    if (level->question.size() > MAX_QUESTION_LENGTH)
      return fail(where + " has a question longer than " + std::to_string(MAX_QUESTION_LENGTH) + " characters");
    levels.push_back(std::move(*level));
    // The level stays in the list even so; leaving it out would shift the ids after it.
    for (char c : levels.back().question)
      if (!board::IsQuestionCharacter(c))
        engine::Log("pack " + std::to_string(pack) + " " + where + ": the question holds '" + std::string(1, c) +
                    "', which the board cannot draw; that level is not built");
  }
  return true;
}
