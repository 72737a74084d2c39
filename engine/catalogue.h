#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The player's language: the translations of one compiled message catalogue (the .mo files msgfmt writes),
// looked up by their English text. Without one, every text is its English self.
class Catalogue {
 public:
  // Nothing for bytes that are not a whole catalogue.
  static std::optional<Catalogue> Read(std::string_view bytes);

  // The translation of `english`, or `english` itself where the catalogue has none.
  std::string Find(std::string_view english) const;
  // The form of `singular`/`plural` for the number n, by the catalogue's plural rule.
  std::string Find(std::string_view singular, std::string_view plural, long n) const;
  // Each English text (its singular) with its translated forms, for checks over the catalogue.
  const std::unordered_map<std::string, std::vector<std::string>>& entries() const { return entries_; }

 private:
  std::unordered_map<std::string, std::vector<std::string>> entries_;  // key: msgid (singular)
  std::string pluralRule_ = "n != 1";
  int forms_ = 2;
};

// The catalogue every text of the game is looked up in; English until one is set.
void UseCatalogue(std::optional<Catalogue> catalogue);

// The player's words for a text of the game's own (marked for the template by its name).
std::string Tr(std::string_view english);
// The same for a text about a count, with "{n}" standing for the number.
std::string TrN(std::string_view singular, std::string_view plural, long n);

// Marks a text for the template where it is looked up later, by Tr on the value.
constexpr const char* TrLater(const char* english) { return english; }

// `text` with each "{name}" replaced by `value`; the number form fills "{n}".
std::string Fill(std::string text, std::string_view name, std::string_view value);
std::string Fill(std::string text, long n);

// Evaluates a catalogue's plural rule (C expression over n) for n; nullopt where it cannot be read.
std::optional<long> PluralForm(std::string_view rule, long n);

}  // namespace engine
