#include "cli/convert.hpp"

#include "app/workbench.hpp"
#include "cli/cli_host.hpp"
#include "cli/command_line.hpp"

namespace cli {

int convert(const std::string& in, const std::string& out, std::ostream& err) {
  app::WindowState window;
  CliHost host;
  app::Workbench workbench(window, host);
  app::SampleFiles& files = workbench.sampleFiles();
  workbench.dispatch([&] { files.openFromCommandLine(in); });
  bool ok = !files.lastRead().failed() && !window.fileName.empty();
  if (ok) {
    host.saveChoices.push_back(out);
    workbench.dispatch([&] { files.saveSample(); });
    ok = !window.modified && host.messages.empty();
  }
  for (const app::RecordedMessage& m : host.messages) err << m.text << '\n';
  return ok ? Completed : Unusable;
}

}  // namespace cli
