/*
 * Works out which translation to use: LocaleLanguages gathers the player's wishes from the
 * settings, and ChooseLanguage tests them in order. Both reach the outside only through the
 * functions passed in. An empty result stands for English, whether it was wished for or nothing
 * else fitted.
 */
#include "engine/language.h"

#include <cctype>
#include <sstream>

namespace engine {

std::vector<std::string> LocaleLanguages(const std::function<std::string(const char*)>& get) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale = get(name); !locale.empty()) break;
  // Returns before LANGUAGE is read, so a plain locale, "C.UTF-8" included, overrides that list.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return {};
  std::vector<std::string> wishes;
  std::istringstream list(get("LANGUAGE"));
  for (std::string one; std::getline(list, one, ':');)
    if (!one.empty()) wishes.push_back(one);
  if (wishes.empty()) wishes.push_back(locale);
  return wishes;
}

std::string ChooseLanguage(const std::vector<std::string>& wishes, const std::function<bool(const std::string&)>& has) {
  for (std::string wish : wishes) {
    wish = wish.substr(0, wish.find_first_of(".@"));
    for (char& c : wish)
      if (c == '-') c = '_';
    // Only a code names a file: anything else is no language.
    if (wish.empty() || wish.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_") != std::string::npos)
      continue;
    const std::string language = wish.substr(0, wish.find('_'));
    if (language.empty()) continue;
    // English ends the search at once: for "en" then "de" the German catalogue is never tried.
    if (language == "en" || language == "C" || language == "POSIX") return "";
    // A region is written upper case ("pt_BR"), whatever the browser sent.
    if (wish.size() > language.size())
      for (size_t i = language.size() + 1; i < wish.size(); ++i) wish[i] = static_cast<char>(std::toupper(wish[i]));
    if (has(wish)) return wish;
    if (has(language)) return language;
  }
  return "";
}

}  // namespace engine
