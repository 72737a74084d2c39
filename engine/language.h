#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The player's languages, most wanted first, from the locale settings as gettext reads them: LANGUAGE's list
// (only when the locale is not plain C), else the first of LC_ALL, LC_MESSAGES and LANG that is set.
// `get` reads one setting (empty when unset).
std::vector<std::string> LocaleLanguages(const std::function<std::string(const char*)>& get);

// The catalogue to use for these wishes ("pt_BR.UTF-8", "de-AT", "ru"): the first that `has` knows, tried
// whole and then by language alone, with "-" read as "_". Empty means English, which is also what a wish
// for English or C gives.
std::string ChooseLanguage(const std::vector<std::string>& wishes, const std::function<bool(const std::string&)>& has);

}  // namespace engine
