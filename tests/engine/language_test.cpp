/*
 * Checks how a language is picked in two steps: LocaleLanguages turns the environment's settings
 * into an ordered list of wishes, and ChooseLanguage takes the first wish that can be met. Both
 * get their surroundings through callbacks, so the tests depend on neither the real environment
 * nor the files on disk.
 */
#include "engine/language.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

std::vector<std::string> FromLocale(std::map<std::string, std::string> settings) {
  // A name not in the map comes back as an empty string, so an unset variable looks the same as an
  // empty one.
  return engine::LocaleLanguages([&](const char* name) { return settings[name]; });
}

TEST(LocaleLanguages, ReadsTheSettingsAsGettextDoes) {
  EXPECT_EQ(FromLocale({{"LANG", "de_DE.UTF-8"}}), std::vector<std::string>{"de_DE.UTF-8"});
  EXPECT_EQ(FromLocale({{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}), std::vector<std::string>{"fr_FR.UTF-8"});
  EXPECT_EQ(FromLocale({{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}),
            std::vector<std::string>{"ru_RU.UTF-8"});
  EXPECT_EQ(FromLocale({{"LANGUAGE", "pt_BR:it::es"}, {"LANG", "de_DE"}}), (std::vector<std::string>{"pt_BR", "it", "es"}));
  // LANGUAGE is left alone under the C locale, or none
  EXPECT_TRUE(FromLocale({{"LANGUAGE", "de"}, {"LANG", "C"}}).empty());
  EXPECT_TRUE(FromLocale({{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}).empty());
  EXPECT_TRUE(FromLocale({{"LANGUAGE", "de"}}).empty());
}

TEST(ChooseLanguage, TakesTheFirstWishWithACatalogue) {
  const std::set<std::string> shipped = {"de", "es", "fr", "it", "pt_BR", "ru"};
  auto has = [&](const std::string& code) { return shipped.count(code) > 0; };
  const struct {
    std::vector<std::string> wishes;
    const char* chosen;
  } table[] = {
      {{"de_AT.UTF-8"}, "de"},  {{"pt-BR"}, "pt_BR"},     {{"pt-br"}, "pt_BR"},  {{"ru_RU.UTF-8@cyrillic"}, "ru"},
      {{"ja", "fr-CA"}, "fr"},  {{"en-GB", "de"}, ""},    {{"ja", "zh"}, ""},    {{}, ""},
      {{"C"}, ""},              {{"pt_PT"}, ""},          {{"es_MX"}, "es"},     {{"it"}, "it"},
      {{"../ru", "de"}, "de"},
  };
  // An empty result means the built-in English: "en-GB" ends the search there, although "de" after
  // it has a catalogue. A region may fall back to its plain language, es_MX to es, but not to
  // another region, so pt_PT does not get pt_BR.
  for (const auto& row : table)
    EXPECT_EQ(engine::ChooseLanguage(row.wishes, has), row.chosen) << (row.wishes.empty() ? "none" : row.wishes[0]);
}

}  // namespace
