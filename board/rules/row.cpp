/*
 * Converts between equation text and a row of clusters, in both directions. Plus and minus share
 * one cluster type and differ only in the vertical bar's bit, so a stick moved in or out turns one
 * into the other. Times, divide and equals read the same whatever their mask holds.
 */
#include "board/rules/row.h"

namespace board {
namespace {

constexpr SlotMask BOTH_BARS = 0b11;
constexpr SlotMask HORIZONTAL_BAR = 0b01;

}  // namespace

bool IsQuestionCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'x' || c == '/' || c == '=';
}

// One unknown character discards the whole row, while an empty question gives an empty row, not
// nullopt.
std::optional<std::vector<ClusterState>> RowFromQuestion(std::string_view question) {
  std::vector<ClusterState> row;
  row.reserve(question.size());
  for (char c : question) {
    if (c >= '0' && c <= '9') {
      row.push_back({ClusterType::NUMBER, DigitPattern(c - '0')});
      continue;
    }
    switch (c) {
      case '+': row.push_back({ClusterType::ADD, BOTH_BARS}); break;
      case '-': row.push_back({ClusterType::ADD, HORIZONTAL_BAR}); break;
      case 'x': row.push_back({ClusterType::MULTIPLY, BOTH_BARS}); break;
      case '/': row.push_back({ClusterType::DIVIDE, BOTH_BARS}); break;
      case '=': row.push_back({ClusterType::EQUAL, BOTH_BARS}); break;
      default: return std::nullopt;
    }
  }
  return row;
}

char ReadCluster(const ClusterState& cluster) {
  switch (cluster.type) {
    case ClusterType::NUMBER: return ReadDigit(cluster.lit);
    case ClusterType::ADD: return ReadPlusMinus(cluster.lit & 0b01, cluster.lit & 0b10);
    case ClusterType::MULTIPLY: return 'x';
    case ClusterType::DIVIDE: return '/';
    case ClusterType::EQUAL: return '=';
  }
  return '?';
}

std::string ReadRow(const std::vector<ClusterState>& row) {
  std::string equation;
  equation.reserve(row.size());
  // An empty digit cluster reads as '\0' and is skipped, so it leaves no gap in the text; an
  // unreadable cluster does add its '?'.
  for (const ClusterState& cluster : row)
    if (const char c = ReadCluster(cluster)) equation += c;
  return equation;
}

}  // namespace board
