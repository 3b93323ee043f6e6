/*
 * Starts the plot program that lies in the running executable's own directory and waits for it, so
 * that its exit code becomes the caller's. Without a readable link to that executable, the bare
 * name is tried from the current directory.
 */
#include "cli/plot_program.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/command_line.hpp"

extern char** environ;

namespace cli {

namespace {

std::filesystem::path besideThisProgram(const char* name) {
  std::error_code failed;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
  return (failed ? std::filesystem::path() : self.parent_path()) / name;
}

}  // namespace

int runPlotProgram(const std::vector<std::string>& arguments, std::ostream& err) {
  const std::string program = besideThisProgram(PlotProgramName).string();
  // argv holds pointers into program and arguments, so both must outlive the spawn; the closing
  // null ends the list.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Text already written has to reach the terminal before the child writes there.
  err.flush();
  pid_t child = 0;
  if (const int failed = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ)) {
    err << "The figure is drawn by " << program << ", which could not be started: " << std::strerror(failed)
        << ".\nIt is built and installed with the desktop application.\n";
    return Unusable;
  }
  int status = 0;
  // A signal can interrupt the wait with EINTR; the child still runs then, so the wait is
  // repeated.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return Unusable;
  // A child ended by a signal has no exit code and counts as Unusable.
  return WIFEXITED(status) ? WEXITSTATUS(status) : Unusable;
}

}  // namespace cli
