/*
 * Passes the command-line arguments to RunCommand and exits with its result.
 */
#include <iostream>

#include "tools/levels/cli.h"

int main(int argc, char** argv) {
  return levels::RunCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
