#pragma once
#include <string>
#include <utility>
#include <vector>

// A level file of 100 levels: the given ones first, then filler of one move each. Each answer is its question, unless
// `answers` gives one.
inline std::string LevelPack(const std::vector<std::pair<int, std::string>>& first,
                             const std::vector<std::string>& answers = {}) {
  std::string xml = "<data>\n";
  for (int id = 0; id < 100; ++id) {
    const bool given = id < static_cast<int>(first.size());
    const int move = given ? first[id].first : 1;
    const std::string question = given ? first[id].second : "5+4=6";
    xml += "<level id=\"" + std::to_string(id) + "\"><move>" + std::to_string(move) + "</move><question>" + question +
           "</question><answer>" + (id < static_cast<int>(answers.size()) ? answers[id] : question) +
           "</answer></level>\n";
  }
  return xml + "</data>\n";
}
