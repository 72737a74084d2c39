/*
 * Makes daily levels for a run of dates, prints one line for each and checks each again.
 * DailyCommand parses a date and an optional count, then walks the days in order, passing every
 * level to DailyProblems. A problem is printed below its day and remembered for the exit code, but
 * does not stop the run.
 */
#include "tools/levels/daily_days.h"

#include <charconv>
#include <optional>

#include "tools/levels/check.h"

namespace levels {
namespace {

// The limit of 36600 is written out here as well as in MOST_DAYS; change both together.
const char* const DAILY_HELP =
    "usage: stickfix-levels daily DATE [--days N]\n"
    "Makes the day's level for DATE (YYYY-MM-DD) and the N-1 days after it (N from 1 to 36600),\n"
    "prints one a line (date, weekday, moves, question, answer, kind, questions judged) and proves\n"
    "each as a first-pack level is checked, and that it is of the kind its weekday asks for.\n"
    "Prints a line per problem and exits 1 on any.\n";

// Indexed by what daily::Weekday returns, so the order must match its numbering, with Monday as 0.
constexpr const char* WEEKDAYS[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr int MOST_DAYS = 36600;

int Usage(std::ostream& err, const std::string& message) {
  err << "stickfix-levels: " << message << "\n" << DAILY_HELP;
  return 2;
}

}  // namespace

std::vector<std::string> DailyProblems(const daily::DailyLevel& day) {
  // The question is analysed afresh instead of relying on what the day's level says of itself.
  // Pack 0 brings in the first pack's rules.
  std::vector<std::string> problems = LevelProblems(day.level, Analyse(day.level.question, day.level.move), 0);
  if (!day.kindOfTheDay) problems.push_back("not the weekday's kind: " + day.kind.Name());
  // Reaching the bound exactly is allowed.
  if (day.boards > daily::CANDIDATE_BOARDS) problems.push_back("judged more questions than the bound");
  return problems;
}

int DailyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") return out << DAILY_HELP, 0;
  std::optional<daily::Date> first;
  int days = 1;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--days") {
      if (i + 1 == args.size()) return Usage(err, "--days needs a number");
      const std::string& n = args[++i];
      const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), days);
      // Each test catches something else: "x" sets the error, "7x" stops before the end, and "0",
      // "-3" or "40000" parse but fall outside the range.
      if (error != std::errc() || end != n.data() + n.size() || days < 1 || days > MOST_DAYS)
        return Usage(err, "--days must be a number from 1 to " + std::to_string(MOST_DAYS));
    } else if (!first) {
      first = daily::ParseDate(args[i]);
      if (!first) return Usage(err, args[i] + " is not a date YYYY-MM-DD");
    } else {
      return Usage(err, "unexpected argument " + args[i]);
    }
  }
  if (!first) return Usage(err, "daily needs a date");
  bool sound = true;
  for (int d = 0; d < days; ++d) {
    // Adding to a day number lets DateOfDay deal with the ends of months and years.
    const daily::Date date = daily::DateOfDay(daily::DayNumber(*first) + d);
    const daily::DailyLevel day = daily::DailyLevelOf(date);
    out << daily::DateText(date) << " " << WEEKDAYS[daily::Weekday(date)] << " " << day.level.move << " "
        << day.level.question << " " << day.level.answer << " " << day.kind.Name() << " " << day.boards << "\n";
    for (const std::string& problem : DailyProblems(day)) {
      out << daily::DateText(date) << ": " << problem << "\n";
      sound = false;
    }
  }
  return sound ? 0 : 1;
}

}  // namespace levels
