// Start and close of the main window: settings, defaults, the command-line file and the
// save question.
#include "app/main_controller.hpp"
#include "core/number_text.hpp"

namespace app {

AppSettings MainController::FormCreate(const SettingsStore& settings, int screenWidth, int screenHeight) {
  AppSettings stored = readAppSettings(settings, screenWidth, screenHeight);
  w.Calc_Prox = stored.Calculate_Prox;
  w.smoothing = stored.smoothing.value_or(0.04);
  w.Measurement = 0;
  return stored;
}

void MainController::FormShow(const std::vector<std::string>& arguments) {
  for (TextGrid* grid : {&w.lengths, &w.lengths2})
    for (int r = 1; r < grid->rows(); ++r) grid->set(r, 0, std::to_string(r));
  for (int r = 1; r <= 50; ++r) {
    w.CSDData.set(r, 0, std::to_string(r));
    w.CSDData.set(r, 5, "0");
  }
  w.scale_choice = 0;
  w.binsbox = "5";
  w.binsbox2 = 1;
  w.Model_Dim.set(1, 1, "1.0");
  w.Numpoint.caption = "No points";
  w.open_filename.clear();

  host.processPendingEvents();
  if (!arguments.empty() && !core::isBlank(arguments.front())) {
    try {
      openFromCommandLine(arguments.front());
    } catch (const std::exception&) {
      host.showMessage(MessageKind::Message, "Problem loading file");
    }
  }
  host.processPendingEvents();
  w.modified = false;
}

void MainController::FormClose(SettingsStore& settings, const WindowBounds& bounds) {
  bool reported = false;
  auto guarded = [&](auto write) {
    try {
      write();
    } catch (const std::exception&) {
      if (!reported) host.showMessage(MessageKind::Message, "Problem with registry - destroy");
      reported = true;
    }
  };
  guarded([&] { writeAppSettings(settings, w.open_filename, bounds, w.smoothing); });
  guarded([&] { writeCalculateProx(settings, w.Calc_Prox); });
  if (!w.modified) return;
  Question question{"", "Data may have been changed - Do you want to save the file?", {"Save", "Do not save"}, 0};
  if (host.ask(question) == 0) Save_fileClick();
}

}  // namespace app
