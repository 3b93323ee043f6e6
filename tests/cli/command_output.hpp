#pragma once
// The command line run as a program would run it, its output and exit code caught.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.hpp"

struct CommandOutput {
  int code;
  std::string out, err;
  // The --json objects, one a line.
  std::vector<nlohmann::json> objects() const {
    std::vector<nlohmann::json> result;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) result.push_back(nlohmann::json::parse(line));
    return result;
  }
};

inline CommandOutput runGranostereo(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "granostereo");
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int code = cli::run(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}
