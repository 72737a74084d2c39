/*
 * Parses level XML and turns a level element into a Level or a problem text. ReadLevel first makes
 * sure the three children exist, then collects their text with WholeText. Just the move count is
 * trimmed; question and answer keep their spaces.
 */
#include "data/level_reader.h"

#include <charconv>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::optional<int> MoveCount(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole trimmed text: " 2 " gives 2, while "2a", an empty text or a
  // value too large for int gives nullopt.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

pugi::xml_parse_result ParseLevelFile(pugi::xml_document& document, std::string_view text) {
  return document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
}

std::string WholeText(const pugi::xml_node& element) {
  std::string text;
  // Goes down to a first child where there is one, otherwise climbs until a node has a next
  // sibling. Text 1, a child holding 2, then text 3 gives "123".
  for (pugi::xml_node node = element.first_child(); node;) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != element && !node.next_sibling()) node = node.parent();
    // Climbing ends at the element itself, so its own siblings stay out of the text.
    if (node == element) break;
    node = node.next_sibling();
  }
  return text;
}

std::optional<Level> ReadLevel(const pugi::xml_node& element, std::string& problem) {
  std::string missing;
  // Gathers every absent name before failing, as in "lacks its move, answer".
  for (const char* child : {"move", "question", "answer"})
    if (!element.child(child)) missing += (missing.empty() ? "" : ", ") + std::string(child);
  if (!missing.empty()) {
    problem = "lacks its " + missing;
    return std::nullopt;
  }
  const std::optional<int> move = MoveCount(WholeText(element.child("move")));
  if (!move) {
    problem = "has a move that is not an integer";
    return std::nullopt;
  }
  return Level{*move, WholeText(element.child("question")), WholeText(element.child("answer"))};
}
