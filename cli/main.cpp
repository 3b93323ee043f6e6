/*
 * Runs the command on the standard streams and returns its exit code.
 */
#include <iostream>

#include "app/memory_tuning.hpp"
#include "cli/command_line.hpp"

int main(int argc, char** argv) {
  app::keepFreedMemoryForReuse();
  return cli::run(argc, argv, std::cout, std::cerr);
}
