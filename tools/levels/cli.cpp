/*
 * Turns the words of a command line into calls on the board rules and the level tools, and the
 * outcome into text and an exit code. RunCommand picks a handler by the first word and passes on
 * the whole argument list, so handlers parse from index 1. Each handler looks for a help request
 * first, then refuses bad arguments through Usage, and only then does its work. Results and the
 * problems a check finds go to out, while usage errors and failed writes go to err. Nothing but
 * constant text outlives a call.
 */
#include "tools/levels/cli.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "board/rules/equation.h"
#include "board/rules/moves.h"
#include "board/rules/row.h"
#include "board/rules/analysis.h"
#include "tools/levels/check.h"
#include "tools/levels/daily_days.h"
#include "tools/levels/generate.h"
#include "tools/levels/picture.h"

namespace levels {
namespace {

// Bounds the equations typed for eval, solve and grade; a level's own question is held to the
// tighter MAX_QUESTION_LENGTH of 11.
constexpr std::size_t MAX_EQUATION_LENGTH = 64;

const char* const USAGE =
    "usage: stickfix-levels COMMAND ...\n"
    "  eval EQUATION              whether the board accepts EQUATION as drawn\n"
    "  solve QUESTION --moves N   every true equation N sticks away (N is 1 or 2)\n"
    "  grade QUESTION --moves N   the difficulty grade and how it is made up\n"
    "  check DIR [--verbose] [--plot FILE.svg]  validate pack_0.xml .. pack_4.xml in DIR\n"
    "  generate --seed S --out DIR  write the five packs for seed S\n"
    "  daily DATE [--days N]      print and prove the day's level for DATE and the days after\n"
    "Each command takes --help.\n";

const char* const EVAL_HELP =
    "usage: stickfix-levels eval EQUATION\n"
    "Builds one cluster per character (0-9 + - x / =), reads the row back and judges it as\n"
    "the board does, in 32-bit floats. Prints true or false.\n";

const char* const SOLVE_HELP =
    "usage: stickfix-levels solve QUESTION --moves N\n"
    "Prints, sorted, one a line, every distinct true equation the board reads back after\n"
    "exactly N movable sticks (N is 1 or 2) have left their slots for N slots that were empty.\n"
    "Sticks are interchangeable: boards with the same filled slots count once.\n";

// Only the head of the help: --help adds GRADE_DESCRIPTION after it, while a usage error prints
// the head alone.
const char* const GRADE_HELP_HEAD =
    "usage: stickfix-levels grade QUESTION --moves N\n"
    "Prints the grade, the level's kind of move and its solutions.\n";

// The limits are spelled out by hand here. The 5 to 11 characters, 3 solutions and first three
// packs repeat constants of check.h, so a change there needs one here too.
const char* const CHECK_HELP =
    "usage: stickfix-levels check DIR [--verbose] [--plot FILE.svg]\n"
    "Validates pack_0.xml .. pack_4.xml in DIR: the files, every level (move, alphabet, 5 to 11\n"
    "characters, false question, a true answer reached with exactly its moves and not fewer, at\n"
    "most 3 solutions, no leading zero, no division by zero, no emptied digit, no habit shapes in\n"
    "the first three packs, 32-bit numbers), no repeated or operand-swapped questions, and the\n"
    "pacing: the mean grade of each fifth of a pack above the fifth before, median grade and\n"
    "two-move share rising between packs, at most 3 levels of one kind and 4 two-move levels in a\n"
    "row, a gentle start to the first pack and no fresh start to the others (at most 3 of levels\n"
    "1-10 reshape a digit, an operator's bar within levels 1-20), a kind new to the game in every\n"
    "pack (introduced by a level it alone solves, practised twice more, paired with an older one\n"
    "in a two-move level), at least 3 kinds and at most 6 levels of one family of moves in every\n"
    "10 levels, at least 4 kinds in the last 10, and length neither placing a kind's levels in\n"
    "their pack (rank correlation at most 0.3) nor making more than a quarter of the rise in mean\n"
    "grade from the first pack to the last. Prints one line per problem and exits 1 on any, else\n"
    "prints nothing and exits 0. --verbose adds each level's grade and kind and the per-pack\n"
    "figures; --plot writes a picture of each pack's levels in order, by grade and kind.\n";

// The upper seed named here is the largest value Unsigned can return, 2^32 - 1.
const char* const GENERATE_HELP =
    "usage: stickfix-levels generate --seed S --out DIR\n"
    "Builds the five packs from seed S (0 to 4294967295), the same for the same seed, and\n"
    "writes DIR/pack_0.xml .. pack_4.xml.\n";

// Looks at every argument, so a help request wins wherever it stands, even in the place of an
// option's value or beside arguments that would be refused.
bool WantsHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") return true;
  return false;
}

// Returns the exit code for bad arguments, so that a caller can report and leave in one return
// statement.
int Usage(std::ostream& err, const std::string& message, const char* help) {
  err << "stickfix-levels: " << message << "\n" << help;
  return 2;
}

// Accepts plain decimal digits that fill the whole text. An empty text, a sign or a leading space
// fails in from_chars, as does 4294967296, which overflows 32 bits.
std::optional<std::uint32_t> Unsigned(const std::string& text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // With "12x" from_chars succeeds with 12 and stops at the x, so the end has to be compared as
  // well.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Takes a share of one, not a percentage: 0.256 becomes "26%".
std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f%%", share * 100);
  return text;
}

// An equation as drawn: characters of the board only, short enough to enumerate.
std::optional<std::string> EquationProblem(const std::string& text) {
  // Returns the first problem found, or nullopt when there is none. The commands dereference what
  // RowFromQuestion returns without testing it, so they must pass the text through here first.
  if (text.empty()) return "the equation is empty";
  if (text.size() > MAX_EQUATION_LENGTH)
    return "the equation is longer than " + std::to_string(MAX_EQUATION_LENGTH) + " characters";
  for (char c : text)
    if (!board::IsQuestionCharacter(c)) return std::string("'") + c + "' is not a board character (0-9 + - x / =)";
  return std::nullopt;
}

// QUESTION --moves N, in either order.
bool ParseQuestionAndMoves(const std::vector<std::string>& args, std::string& question, int& moves,
                           std::string& problem) {
  // Empty optionals mean "not given yet". The out parameters question and moves are written only
  // once everything has been accepted.
  std::optional<std::string> found;
  std::optional<int> count;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--moves") {
      // The comma operator stores the message and then yields false, so each refusal is a single
      // statement.
      if (i + 1 == args.size()) return problem = "--moves needs a number", false;
      // Stepping i here consumes the value, which keeps the loop from taking it for the question.
      // When --moves is repeated, the last one counts.
      const std::string& n = args[++i];
      // Compared as text, so "01" or "+1" is refused too, and the single digit left can be
      // converted by subtracting '0'.
      if (n != "1" && n != "2") return problem = "--moves must be 1 or 2, not " + n, false;
      count = n[0] - '0';
    } else if (!found) {
      // The first word that is not --moves becomes the question, even a mistyped option; its
      // letters are then refused by EquationProblem below.
      found = args[i];
    } else {
      return problem = "unexpected argument " + args[i], false;
    }
  }
  if (!found) return problem = "missing the question", false;
  if (!count) return problem = "missing --moves N", false;
  if (const auto bad = EquationProblem(*found)) return problem = *bad, false;
  question = *found;
  moves = *count;
  return true;
}

int Eval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) return out << EVAL_HELP, 0;
  if (args.size() != 2) return Usage(err, "eval takes one equation", EVAL_HELP);
  if (const auto bad = EquationProblem(args[1])) return Usage(err, *bad, EVAL_HELP);
  // The text is turned into sticks and read back before it is judged, so the verdict is on what
  // the board sees. A false equation is still a successful run and exits 0.
  out << (board::IsTrueEquation(board::ReadRow(*board::RowFromQuestion(args[1]))) ? "true" : "false") << "\n";
  return 0;
}

int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) return out << SOLVE_HELP, 0;
  std::string question, problem;
  int moves = 0;
  if (!ParseQuestionAndMoves(args, question, moves, problem)) return Usage(err, problem, SOLVE_HELP);
  // A question without solutions prints nothing and still exits 0.
  for (const std::string& solution : board::Solve(*board::RowFromQuestion(question), moves)) out << solution << "\n";
  return 0;
}

int GradeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) return out << GRADE_HELP_HEAD << GRADE_DESCRIPTION, 0;
  std::string question, problem;
  int moves = 0;
  if (!ParseQuestionAndMoves(args, question, moves, problem))
    return Usage(err, problem, GRADE_HELP_HEAD);
  const LevelAnalysis analysis = Analyse(question, moves);
  const Solution* easiest = analysis.Easiest();
  // Easiest gives null when there is no solution. This has to be ruled out before easiest->text is
  // used, and it is an answer rather than an error, hence exit code 0.
  if (!easiest) {
    out << "no solution with " << moves << (moves == 1 ? " move" : " moves") << "\n";
    return 0;
  }
  const Grade& grade = analysis.grade;
  // The marks are a bit mask; zero means no mark is set and is printed as "none", so that the line
  // is never left blank.
  out << "grade " << Fixed(grade.value) << " (insight " << Fixed(grade.insight) << ", surface " << Fixed(grade.surface)
      << ")\n"
      << "kind " << grade.kind.Name() << "\n"
      << "marks " << (grade.marks ? MarkNames(grade.marks) : "none") << "\n"
      << "easiest " << easiest->text << "\n"
      << "solutions " << analysis.solutions.size() << "\n";
  for (const Solution& s : analysis.solutions) out << "  " << s.text << " " << s.kind.Name() << "\n";
  return 0;
}

// A level as players number it, or "-" for none.
std::string Place(int level) { return level < 0 ? "-" : std::to_string(level + 1); }

// Prints one row per level, then one line per pack, then the figures for the whole series. The
// first loop also sorts the levels' traits into packs, which the two later parts read.
void PrintSummary(const CheckReport& report, std::ostream& out) {
  out << "pack level move grade insight surface kind marks solutions question answer\n";
  // One slot for each possible pack, so that a pack number can be used as an index and a pack
  // without levels simply stays empty.
  std::vector<std::vector<LevelTraits>> packs(PACKS);
  for (const CheckedLevel& level : report.levels) {
    const Grade& grade = level.analysis.grade;
    // The level rows show the pack number as the files do, from 0, while the pack lines further
    // down count from 1.
    out << level.pack << " " << level.id << " " << level.level.move << " " << Fixed(grade.value) << " "
        << Fixed(grade.insight) << " " << Fixed(grade.surface) << " " << grade.kind.Name() << " ["
        << MarkNames(grade.marks) << "] " << level.analysis.solutions.size() << " " << level.level.question << " "
        << level.level.answer << "\n";
    packs[level.pack].push_back(TraitsOf(level));
  }
  out << "\npack  fifths' mean grade  median  rank-corr  two-move  longest two-move run  operator-bar"
         "  reshapes in 1-10  first bar  fewest kinds in 10  most of a family in 10  kinds in last 10"
         "  new (introduced/practised/combined)\n";
  // Declared outside the loop so that the same mask goes to Summarise for each pack in turn, in
  // the order the packs are played.
  Insights seen = 0;
  for (int p = 0; p < PACKS; ++p) {
    // A pack without levels gets no line and is not summarised.
    if (packs[p].empty()) continue;
    const PackSummary s = Summarise(packs[p], seen);
    out << p + 1 << "    ";
    for (double mean : s.partMeans) out << " " << Fixed(mean);
    out << "  " << Fixed(s.medianGrade) << "  " << Fixed(s.rankCorrelation) << "  " << Percent(s.twoMoveShare) << "  "
        << s.longestTwoMoveRun << "  " << Percent(s.barShare) << "  " << s.reshapesInFirstTen << "  "
        << Place(s.firstBarLevel) << "  " << s.fewestKindsInWindow << "  " << s.mostOfOneFamilyInWindow << "  "
        << s.kindsInLastTen << " ";
    // Place turns the two level indexes into players' numbers: introduced 0, practised 2 and
    // combined -1 print as (1/2/-).
    for (const NewInsight& fresh : s.newInsights)
      out << " " << InsightName(fresh.insight) << " (" << Place(fresh.introduced) << "/" << fresh.practised << "/"
          << Place(fresh.combined) << ")";
    out << "\n";
  }
  const SeriesSummary series = SummariseSeries(packs);
  out << "within a kind, rank correlation of pack with length: at most " << Fixed(series.worstLengthCorrelation)
      << " (" << series.worstKind << ")\n"
      << "share of the rise in mean grade from pack 1 to pack 5 made by length: " << Percent(series.surfaceShareOfRise)
      << "\n";
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) return out << CHECK_HELP, 0;
  std::optional<std::string> dir, plot;
  bool verbose = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--verbose") {
      verbose = true;
    } else if (args[i] == "--plot") {
      if (i + 1 == args.size()) return Usage(err, "--plot needs a file", CHECK_HELP);
      plot = args[++i];
    } else if (!dir) {
      // The first word that is neither option is the folder; a mistyped option lands here as well
      // and is then refused for not being a folder.
      dir = args[i];
    } else {
      return Usage(err, "unexpected argument " + args[i], CHECK_HELP);
    }
  }
  if (!dir) return Usage(err, "check needs a folder", CHECK_HELP);
  std::error_code error;
  // The overload with an error code does not throw; a path that is missing or cannot be examined
  // just counts as no folder.
  if (!std::filesystem::is_directory(*dir, error)) return Usage(err, *dir + " is not a folder", CHECK_HELP);
  const CheckReport report = CheckPacks(*dir);
  // Problems are the command's result, so they go to out and not to err.
  for (const std::string& problem : report.problems) out << problem << "\n";
  if (verbose) PrintSummary(report, out);
  // The picture is drawn whether or not problems were found.
  if (plot) {
    std::vector<std::vector<LevelTraits>> packs(PACKS);
    for (const CheckedLevel& level : report.levels) packs[level.pack].push_back(TraitsOf(level));
    // Binary mode keeps line ends as they are, so the file has the same bytes on every platform.
    std::ofstream file(*plot, std::ios::binary);
    file << PacingPicture(packs);
    // Flushing brings out errors still hidden in the buffer, such as a full disk. A file that
    // could not be opened fails this test too, so opening needs no check of its own.
    if (!file.flush()) {
      err << "stickfix-levels: cannot write " << *plot << "\n";
      // A picture that cannot be written gives 1 even when the levels have no problems.
      return 1;
    }
  }
  return report.problems.empty() ? 0 : 1;
}

int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) return out << GENERATE_HELP, 0;
  std::optional<std::uint32_t> seed;
  std::optional<std::string> dir;
  for (std::size_t i = 1; i < args.size(); ++i) {
    // Both options take a value, so an argument with nothing after it is refused before its name
    // is looked at.
    if (i + 1 == args.size()) return Usage(err, args[i] + " needs a value", GENERATE_HELP);
    if (args[i] == "--seed") {
      seed = Unsigned(args[++i]);
      if (!seed) return Usage(err, "--seed must be a number from 0 to 4294967295", GENERATE_HELP);
    } else if (args[i] == "--out") {
      dir = args[++i];
    } else {
      return Usage(err, "unexpected argument " + args[i], GENERATE_HELP);
    }
  }
  // Neither option has a default, and they may come in either order.
  if (!seed || !dir) return Usage(err, "generate needs --seed and --out", GENERATE_HELP);
  std::error_code error;
  std::filesystem::create_directories(*dir, error);
  // The outcome of create_directories is not read; what counts is whether a folder is there now,
  // be it new or old.
  if (!std::filesystem::is_directory(*dir, error)) {
    err << "stickfix-levels: cannot create " << *dir << "\n";
    return 1;
  }
  // All packs are built in memory before the first file is written.
  const std::vector<std::vector<Level>> packs = GeneratePacks(*seed);
  for (int p = 0; p < PACKS; ++p) {
    std::string problem;
    if (!WritePack(std::filesystem::path(*dir) / PackFileName(p), packs[p], problem)) {
      err << "stickfix-levels: " << problem << "\n";
      // Stops at the first failed write; packs written before it stay on disk.
      return 1;
    }
  }
  return 0;
}

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err, "missing a command", USAGE);
  const std::string& command = args[0];
  // Asking for help is a success: the text goes to out with code 0, whereas a missing or unknown
  // command sends the same text to err with code 2.
  if (command == "--help" || command == "-h" || command == "help") return out << USAGE, 0;
  if (command == "eval") return Eval(args, out, err);
  if (command == "solve") return SolveCommand(args, out, err);
  if (command == "grade") return GradeCommand(args, out, err);
  if (command == "check") return Check(args, out, err);
  if (command == "generate") return Generate(args, out, err);
  if (command == "daily") return DailyCommand(args, out, err);
  return Usage(err, "unknown command " + command, USAGE);
}

}  // namespace levels
