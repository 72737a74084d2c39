/*
 * Checks the built .mo files and the code that reads and applies them. Raw bytes from the
 * STICKFIX_LOCALE folder go through Catalogue::Read, which gives a catalogue or nothing, and the
 * tests look at its entries directly or install it with UseCatalogue and ask Tr and TrN for texts.
 * The installed catalogue is shared state that later lookups read, so a test that looks up a text
 * installs its own first. Damaged files and the plural expressions are tried on their own at the
 * end.
 */
#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as stored; a translated line end would shift the offsets a .mo
  // file holds.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A file that cannot be opened reads as an empty string, which Read refuses, so a missing language
// ends at the caller's ASSERT_TRUE.
std::optional<engine::Catalogue> Built(const std::string& language) {
  return engine::Catalogue::Read(ReadFile(std::filesystem::path(STICKFIX_LOCALE) / (language + ".mo")));
}

// The "{name}" places of a text, which a translation must keep.
std::multiset<std::string> Places(const std::string& text) {
  // A multiset, so that a translation using a place twice where the English has it once counts as
  // different, while a changed word order does not.
  std::multiset<std::string> places;
  const std::regex place(R"(\{[a-z]+\})");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
    places.insert(it->str());
  return places;
}

class Catalogues : public ::testing::TestWithParam<const char*> {};

TEST_P(Catalogues, EveryTranslationKeepsTheNumbersPlacesAndHasEachForm) {
  const auto catalogue = Built(GetParam());
  ASSERT_TRUE(catalogue) << GetParam();
  const size_t forms = std::string(GetParam()) == "ru" ? 3 : 1;
  EXPECT_GT(catalogue->entries().size(), 40u);
  for (const auto& [english, translated] : catalogue->entries()) {
    // One form is a text without a plural. A text with one needs 3 forms in Russian, and max(1, 2)
    // = 2 in the others.
    EXPECT_TRUE(translated.size() == 1 || translated.size() == std::max<size_t>(forms, 2)) << english;
    for (const std::string& form : translated) {
      EXPECT_FALSE(form.empty()) << english;
      EXPECT_EQ(Places(form), Places(english)) << GetParam() << ": " << english << " -> " << form;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogues, ::testing::Values("de", "es", "fr", "it", "pt_BR", "ru"));

TEST(Catalogue, PluralFormsFollowEachLanguagesRule) {
  const auto ru = Built("ru"), fr = Built("fr"), de = Built("de");
  ASSERT_TRUE(ru && fr && de);
  const struct {
    long n;
    const char* ru;
  } table[] = {{1, "Нужна 1 монета"},   {2, "Нужно 2 монеты"},   {4, "Нужно 4 монеты"},     {5, "Нужно 5 монет"},
               {11, "Нужно 11 монет"},  {12, "Нужно 12 монет"},  {21, "Нужна 21 монета"},   {22, "Нужно 22 монеты"},
               {111, "Нужно 111 монет"}, {0, "Нужно 0 монет"}};
  // The last digit alone misleads: 21 takes the form of 1, but 11 and 111 take the form of 5,
  // because the rule also looks at the last two digits.
  for (const auto& row : table) {
    engine::UseCatalogue(ru);
    EXPECT_EQ(engine::TrN("You need {n} coin", "You need {n} coins", row.n), row.ru) << row.n;
  }
  engine::UseCatalogue(fr);
  EXPECT_EQ(engine::TrN("You need {n} coin", "You need {n} coins", 0), "Il te faut 0 pièce");  // French: 0 is singular
  engine::UseCatalogue(de);
  EXPECT_EQ(engine::TrN("You need {n} coin", "You need {n} coins", 0), "Du brauchst 0 Münzen");
  // With no catalogue the English rule holds: the first text for 1, the second for other counts
  // such as 5.
  engine::UseCatalogue(std::nullopt);
  EXPECT_EQ(engine::TrN("You need {n} coin", "You need {n} coins", 1), "You need 1 coin");
  EXPECT_EQ(engine::TrN("You need {n} coin", "You need {n} coins", 5), "You need 5 coins");
}

TEST(Catalogue, AnUnknownTextOrNoCatalogueShowsTheEnglish) {
  engine::UseCatalogue(Built("de"));
  EXPECT_EQ(engine::Tr("Play"), "Spielen");
  EXPECT_EQ(engine::Tr("A text no catalogue has"), "A text no catalogue has");
  // A plural text the German catalogue lacks still gets its English form chosen and its number
  // filled in.
  EXPECT_EQ(engine::TrN("{n} apple", "{n} apples", 3), "3 apples");
  engine::UseCatalogue(std::nullopt);
  EXPECT_EQ(engine::Tr("Play"), "Play");
  // The inner Fill must leave "{allowed}" untouched for the outer one to find.
  EXPECT_EQ(engine::Fill(engine::Fill("Moves: {made} / {allowed}", "made", "1"), "allowed", "2"), "Moves: 1 / 2");
}

TEST(Catalogue, DamagedBytesAreRefused) {
  const std::string good = ReadFile(std::filesystem::path(STICKFIX_LOCALE) / "de.mo");
  ASSERT_TRUE(engine::Catalogue::Read(good));
  EXPECT_FALSE(engine::Catalogue::Read(""));
  EXPECT_FALSE(engine::Catalogue::Read(good.substr(0, good.size() / 2)));  // strings past the end
  std::string badMagic = good;
  // Flips one bit of the magic number, so the length and all the other bytes stay right.
  badMagic[0] ^= 1;
  EXPECT_FALSE(engine::Catalogue::Read(badMagic));
  std::string farTable = good;
  // Bytes 12 to 15 of a .mo file hold the offset of that table; in a little-endian file these
  // three are its low bytes, giving at least 0x7f7f7f, over eight million.
  farTable[12] = farTable[13] = farTable[14] = '\x7f';  // the originals' table far past the end
  EXPECT_FALSE(engine::Catalogue::Read(farTable));
  // Every cut of the file is refused or read within its bytes (the sanitizer build checks the reads).
  for (size_t length = 0; length < good.size(); ++length) {
    const auto cut = engine::Catalogue::Read(good.substr(0, length));
    if (cut) {
      EXPECT_LE(cut->entries().size(), engine::Catalogue::Read(good)->entries().size());
    }
  }
}

TEST(PluralRule, ReadsTheExpressionsCataloguesUse) {
  const char* russian = "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";
  EXPECT_EQ(engine::PluralForm(russian, 1), 0);
  EXPECT_EQ(engine::PluralForm(russian, 3), 1);
  // 14 % 10 is 4, within 2 to 4, but 14 % 100 is neither below 10 nor at least 20, so the last
  // branch gives 2.
  EXPECT_EQ(engine::PluralForm(russian, 14), 2);
  // A comparison serves as the form's index itself: true is 1, false is 0.
  EXPECT_EQ(engine::PluralForm("n != 1", 2), 1);
  EXPECT_EQ(engine::PluralForm("(n > 1)", 1), 0);
  // The second "?" belongs to the first one's else branch: 2 fails n==1, passes n==2 and gives 1.
  EXPECT_EQ(engine::PluralForm("n==1 ? 0 : n==2 ? 1 : 2", 2), 1);
  EXPECT_EQ(engine::PluralForm("0", 7), 0);
  for (const char* bad : {"", "n %", "n / 0", "(n > 1", "n ? 1", "x", "n > 1)"})
    EXPECT_FALSE(engine::PluralForm(bad, 5)) << bad;
}

}  // namespace
