#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "data/level.h"

// How a level file is read, by the game's loader and by the level tool alike, so they never disagree on a level.

// Parses a level file's text. White space alone is kept as text, since a question is taken character for
// character; the parser does not recurse, so any nesting is safe to read.
pugi::xml_parse_result ParseLevelFile(pugi::xml_document& document, std::string_view text);

// The element's whole text: every text and CDATA section inside it, in order, with comments and markup
// left out. Walked without recursion, however deep the element nests.
std::string WholeText(const pugi::xml_node& element);

// A <level> element's move, question and answer; empty, with `problem` saying why ("lacks its answer",
// "has a move that is not an integer"), when it cannot be read.
std::optional<Level> ReadLevel(const pugi::xml_node& element, std::string& problem);
