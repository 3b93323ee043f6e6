#include "cli/convert.hpp"

#include "app/workbench.hpp"
#include "cli/cli_host.hpp"
#include "cli/command_line.hpp"
#include "files/result_table.hpp"

namespace cli {

int convert(const std::string& in, const std::string& out, std::ostream& err) {
  if (files::isResultTableFile(in)) {
    err << "\"" << in << "\" is a results table, not a sample file: write a sample from it with granostereo import\n";
    return Unusable;
  }
  app::WindowState window;
  CliHost host;
  app::Workbench workbench(window, host);
  app::SampleFiles& files = workbench.sampleFiles();
  workbench.dispatch([&] { files.openFromCommandLine(in); });
  // Only a file read to its end without a message is saved: anything less would replace
  // the target with part of the sample, or with none.
  bool ok = !files.lastRead().failed() && !window.fileName.empty() && host.messages.empty();
  if (ok) {
    host.saveChoices.push_back(out);
    workbench.dispatch([&] { files.saveSample(); });
    ok = !window.modified && host.messages.empty();
  }
  for (const app::RecordedMessage& m : host.messages) err << m.text << '\n';
  return ok ? Completed : Unusable;
}

}  // namespace cli
