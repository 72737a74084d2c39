#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/digits.h"

namespace board {

enum class ClusterType { NUMBER, ADD, MULTIPLY, DIVIDE, EQUAL };

// One symbol position of the equation as plain data: its type and which slots hold a stick.
// Digit clusters use all seven bits; a plus/minus cluster uses bit 0 (horizontal bar) and
// bit 1 (vertical bar); times, divide and equals always hold both of their fixed bars.
struct ClusterState {
  ClusterType type;
  SlotMask lit;
};

// The characters a question may hold, one cluster each.
bool IsQuestionCharacter(char c);

// The row a question builds; nullopt when a character is outside the question alphabet.
std::optional<std::vector<ClusterState>> RowFromQuestion(std::string_view question);

// What one cluster reads as: its character, or '\0' for an empty digit cluster.
char ReadCluster(const ClusterState& cluster);

// The equation the row reads back as, left to right ("1=1=1" keeps both equals signs).
std::string ReadRow(const std::vector<ClusterState>& row);

}  // namespace board
