#pragma once
#include <pugixml.hpp>
#include <string>

// The element's whole text, as a reader of a level file sees it: every text and CDATA section inside it,
// in order, with comments and markup left out. Walked without recursion, however deep the element nests.
// The game's loader and the level tool both read levels through it, so they never disagree on a level.
inline std::string WholeText(const pugi::xml_node& element) {
  std::string text;
  for (pugi::xml_node node = element.first_child(); node;) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != element && !node.next_sibling()) node = node.parent();
    if (node == element) break;
    node = node.next_sibling();
  }
  return text;
}
