/*
 * Takes the main window from its start to its end: start puts the stored settings and the recent
 * samples into the view, firstShow fills in the defaults and opens a file named on the command
 * line, and close writes the settings back. The methods share the state of one WindowSession.
 * start has to come first, since firstShow ends in the version check, which takes its address from
 * the settings read there.
 */
#include "app/shell.hpp"

#include "app/recent_samples.hpp"
#include "app/result_tables.hpp"
#include "app/version_check.hpp"
#include "app/web_links.hpp"
#include "core/number_text.hpp"

namespace app {

AppSettings Shell::start(const SettingsStore& settings, int screenWidth, int screenHeight) {
  settings_ = readAppSettings(settings, screenWidth, screenHeight);
  s_.view.results.calculateProximity = settings_.calculateProximity;
  s_.view.results.smoothing = settings_.smoothing.value_or(0.04);
  s_.view.sample.measurement = core::MeasurementType::BoxLength;
  s_.view.recentSamples = readRecentSamples(settings);
  return settings_;
}

void Shell::firstShow(const std::vector<std::string>& arguments) {
  WindowState& w = s_.view;
  for (TextGrid* grid : {&w.sample.outlines1, &w.sample.outlines2})
    grid->numberRows(0);
  for (int r = 1; r <= IntervalRows; ++r) w.results.intervalTable.set(r, NumberColumn, std::to_string(r));
  s_.calc.selection.fill(false);
  showSelection(s_.calc.selection, w.results.intervalTable);
  w.sample.scale = core::SizeScaleKind::Log10;
  w.sample.binsPerDecade = "5";
  w.sample.log2Step = 1;
  w.sample.dimensions.set(1, 1, "1.0");
  w.input.pointCount1.caption = "No points";
  w.fileName.clear();

  s_.host.processPendingEvents();
  if (!arguments.empty() && !core::isBlank(arguments.front())) files_.openFromCommandLine(arguments.front());
  s_.host.processPendingEvents();
  checkVersion();
  // Cleared last, so that filling the grids and opening a file leave no mark of a change.
  w.modified = false;
}

bool Shell::close(SettingsStore& settings, const WindowBounds& bounds) {
  if (!files_.mayDiscardChanges()) return false;
  bool reported = false;
  // Runs each write by itself: after a SettingsError the later writes are still tried, and the
  // message appears once, however many fail.
  auto guarded = [&](auto write) {
    try {
      write();
    } catch (const SettingsError&) {
      if (!reported) s_.host.showMessage(MessageKind::Message, "Problem with registry - destroy");
      reported = true;
    }
  };
  const ResultsView& results = s_.view.results;
  guarded([&] { writeAppSettings(settings, s_.view.fileName, bounds, results.smoothing); });
  guarded([&] { writeProximityChoice(settings, results.calculateProximity); });
  guarded([&] { writeRecentSamples(settings, s_.view.recentSamples); });
  return true;
}

void Shell::checkVersion() {
  if (!http_ || settings_.versionFileAddress.empty()) return;
  // The callback holds this Shell, which has to live until the answer has come.
  http_->get(settings_.versionFileAddress, VersionCheckTimeoutMs,
             [this](const std::string& fetched) { showVersionAnswer(fetched, s_.view.toolbar.newVersion); });
}

void Shell::downloadNewVersion() {
  openLink(s_.host, settings_.downloadAddress);
  s_.host.endProgram();
}

void Shell::openHomePage() { openLink(s_.host, HomePage); }

}  // namespace app
