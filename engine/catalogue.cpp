/*
 * Reads a compiled message catalogue into a map from English text to translated forms, and answers
 * the game's text lookups from it. Catalogue::Read checks every offset and tries the plural rule
 * before it hands a catalogue out; UseCatalogue then puts it in `active`, where Tr and TrN look.
 * Rule works a plural expression out while reading it, anew for each lookup by number. Whatever
 * has no usable translation falls back to the English text.
 */
#include "engine/catalogue.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

std::optional<Catalogue> active;

// A recursive-descent reader of the C expressions in "Plural-Forms: ... plural=EXPR;".
class Rule {
 public:
  // Keeps only a view of the text, which must outlive the rule. at_ is not set back after reading,
  // so an object gives its value once.
  Rule(std::string_view text, long n) : text_(text), n_(n) {}
  // Each method below reads one level of precedence and calls the next tighter one for its
  // operands, from Ternary down to Unary. Errors only set bad_ and reading goes on, so the verdict
  // falls here; text left over counts as an error too.
  std::optional<long> Value() {
    const long v = Ternary();
    Skip();
    if (bad_ || at_ != text_.size()) return std::nullopt;
    return v;
  }

 private:
  void Skip() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  bool Take(std::string_view op) {
    Skip();
    if (text_.substr(at_, op.size()) != op) return false;
    // "<" must not take the start of "<=", nor "=" of "==", nor "!" of "!="
    if (op.size() == 1 && at_ + 1 < text_.size() && text_[at_ + 1] == '=' && std::strchr("<>=!", op[0])) return false;
    at_ += op.size();
    return true;
  }
  long Ternary() {
    const long c = Or();
    if (!Take("?")) return c;
    // Both branches are read whichever is chosen, since reading is what moves at_ past them. The
    // recursion lets a chain such as "n==1 ? 0 : n==2 ? 1 : 2" nest to the right.
    const long a = Ternary();
    if (!Take(":")) bad_ = true;
    const long b = Ternary();
    return c ? a : b;
  }
  // The new operand stands left of || so that it is read even when v is already true. The other
  // way round, C++ would skip the call and leave the operand's text unread. And() does the same
  // with &&.
  long Or() {
    long v = And();
    while (Take("||")) v = And() || v;
    return v;
  }
  long And() {
    long v = Equality();
    while (Take("&&")) v = Equality() && v;
    return v;
  }
  long Equality() {
    long v = Relation();
    for (;;) {
      if (Take("=="))
        v = v == Relation();
      else if (Take("!="))
        v = v != Relation();
      else
        return v;
    }
  }
  long Relation() {
    long v = Sum();
    for (;;) {
      if (Take("<="))
        v = v <= Sum();
      else if (Take(">="))
        v = v >= Sum();
      else if (Take("<"))
        v = v < Sum();
      else if (Take(">"))
        v = v > Sum();
      else
        return v;
    }
  }
  long Sum() {
    long v = Product();
    for (;;) {
      if (Take("+"))
        v += Product();
      else if (Take("-"))
        v -= Product();
      else
        return v;
    }
  }
  long Product() {
    long v = Unary();
    for (;;) {
      // Each test runs only if those before it failed, so that one pass takes a single operator.
      const bool times = Take("*"), divide = !times && Take("/"), rest = !times && !divide && Take("%");
      if (!times && !divide && !rest) return v;
      const long w = Unary();
      if (times) {
        v *= w;
      } else if (w == 0) {
        // A zero divisor makes the rule unreadable for this n instead of stopping the program.
        bad_ = true;
        return 0;
      } else {
        v = divide ? v / w : v % w;
      }
    }
  }
  long Unary() {
    if (Take("!")) return !Unary();
    Skip();
    if (Take("(")) {
      const long v = Ternary();
      if (!Take(")")) bad_ = true;
      return v;
    }
    if (at_ < text_.size() && text_[at_] == 'n') {
      ++at_;
      return n_;
    }
    if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      long v = 0;
      // Reading stops once the value reaches 1,000,000,000. Digits left after that fit no
      // operator, so the rule ends up refused.
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) && v < 1'000'000'000)
        v = v * 10 + (text_[at_++] - '0');
      return v;
    }
    bad_ = true;
    return 0;
  }

  std::string_view text_;
  size_t at_ = 0;
  long n_;
  bool bad_ = false;
};

// The value of "Name: value" in a catalogue's header, without its ending.
std::string_view HeaderField(std::string_view header, std::string_view name) {
  // Goes line by line, so the name counts only at the start of a line. The result is a view into
  // the header, empty when no line matches.
  for (size_t at = 0; at < header.size();) {
    const size_t end = std::min(header.find('\n', at), header.size());
    const std::string_view line = header.substr(at, end - at);
    if (line.substr(0, name.size()) == name) return line.substr(name.size());
    at = end + 1;
  }
  return {};
}

}  // namespace

std::optional<long> PluralForm(std::string_view rule, long n) { return Rule(rule, n).Value(); }

std::optional<Catalogue> Catalogue::Read(std::string_view bytes) {
  if (bytes.size() < 28) return std::nullopt;
  // Reads a 32-bit number at any offset, or nothing when it would pass the end. It is copied out
  // with memcpy because the offset need not be aligned.
  auto word = [&](size_t at, bool swap) -> std::optional<uint32_t> {
    if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return swap ? __builtin_bswap32(v) : v;
  };
  const uint32_t magic = *word(0, false);
  if (magic != 0x950412de && magic != 0xde120495) return std::nullopt;
  // A magic number that reads backwards means the file was written in the other byte order, so all
  // its numbers are swapped.
  const bool swap = magic == 0xde120495;
  const auto count = word(8, swap), originals = word(12, swap), translations = word(16, swap);
  if (!count || !originals || !translations || *word(4, swap) >> 16 > 1) return std::nullopt;
  // A string's length and place, kept within the bytes.
  auto string = [&](uint32_t table, uint32_t i) -> std::optional<std::string_view> {
    // Each table entry is 8 bytes, a length and then an offset. The sum is done in 64 bits so that
    // a huge index cannot wrap round to a valid place; a count beyond the tables fails at the
    // first entry outside.
    const auto length = word(size_t{table} + 8ull * i, swap), offset = word(size_t{table} + 8ull * i + 4, swap);
    if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset < *length) return std::nullopt;
    return bytes.substr(*offset, *length);
  };
  Catalogue catalogue;
  for (uint32_t i = 0; i < *count; ++i) {
    const auto id = string(*originals, i), text = string(*translations, i);
    if (!id || !text) return std::nullopt;
    const std::string_view singular = id->substr(0, id->find('\0'));
    std::vector<std::string> forms;
    // Forms are parted by zero bytes. The <= gives even an empty text one empty form, so the
    // vector has at least one element, on which the front() calls in Find rely.
    for (size_t at = 0; at <= text->size();) {
      const size_t end = std::min(text->find('\0', at), text->size());
      forms.emplace_back(text->substr(at, end - at));
      at = end + 1;
    }
    // The entry with an empty id is the catalogue's header, which is read for the plural rule and
    // not stored as a translation.
    if (singular.empty()) {
      const std::string_view plural = HeaderField(*text, "Plural-Forms:");
      const size_t nplurals = plural.find("nplurals="), rule = plural.find("plural=", nplurals + 1);
      if (nplurals != std::string_view::npos && rule != std::string_view::npos) {
        catalogue.forms_ = std::atoi(std::string(plural.substr(nplurals + 9)).c_str());
        std::string_view expression = plural.substr(rule + 7);
        expression = expression.substr(0, expression.find(';'));
        catalogue.pluralRule_ = std::string(expression);
        // A trial with n = 1 refuses a catalogue whose rule cannot be read at all.
        if (catalogue.forms_ < 1 || !PluralForm(catalogue.pluralRule_, 1)) return std::nullopt;
      }
      continue;
    }
    catalogue.entries_[std::string(singular)] = std::move(forms);
  }
  return catalogue;
}

std::string Catalogue::Find(std::string_view english) const {
  const auto found = entries_.find(std::string(english));
  if (found == entries_.end() || found->second.front().empty()) return std::string(english);
  return found->second.front();
}

std::string Catalogue::Find(std::string_view singular, std::string_view plural, long n) const {
  const auto found = entries_.find(std::string(singular));
  // A rule that fails for this n falls back to form 0 for 1 and form 1 otherwise. With "n%10==1 &&
  // n%100!=11 ? 0 : 1", 21 takes form 0 and 11 takes form 1.
  const long form = PluralForm(pluralRule_, n).value_or(n != 1);
  if (found == entries_.end() || form < 0 || form >= static_cast<long>(found->second.size()) ||
      found->second[form].empty())
    return std::string(n == 1 ? singular : plural);
  return found->second[form];
}

void UseCatalogue(std::optional<Catalogue> catalogue) { active = std::move(catalogue); }

std::string Tr(std::string_view english) { return active ? active->Find(english) : std::string(english); }

std::string TrN(std::string_view singular, std::string_view plural, long n) {
  const std::string text = active ? active->Find(singular, plural, n) : std::string(n == 1 ? singular : plural);
  return Fill(text, n);
}

std::string Fill(std::string text, std::string_view name, std::string_view value) {
  const std::string mark = "{" + std::string(name) + "}";
  // The search goes on after the inserted value, so a value that contains the mark itself is not
  // filled again and the loop ends.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
  return text;
}

std::string Fill(std::string text, long n) { return Fill(std::move(text), "n", std::to_string(n)); }

}  // namespace engine
