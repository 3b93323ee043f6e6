#include "cli/convert.hpp"

#include "app/main_controller.hpp"
#include "cli/cli_host.hpp"
#include "cli/command_line.hpp"

namespace cli {

int convert(const std::string& in, const std::string& out, std::ostream& err) {
  app::WindowState window;
  CliHost host;
  app::MainController controller(window, host);
  controller.openFromCommandLine(in);
  bool ok = !controller.lastRead.failed() && !window.open_filename.empty();
  if (ok) {
    host.saveChoices.push_back(out);
    controller.Save_fileClick();
    ok = !window.modified && host.messages.empty();
  }
  for (const app::RecordedMessage& m : host.messages) err << m.text << '\n';
  return ok ? Completed : Unusable;
}

}  // namespace cli
