#include "app/sample_files.hpp"

#include <exception>

#include "app/recent_samples.hpp"
#include "app/run_aside.hpp"
#include "app/result_tables.hpp"
#include "core/number_text.hpp"
#include "files/legacy_reader.hpp"
#include "files/paths.hpp"
#include "files/sample_writer.hpp"
#include "files/xml_sample_reader.hpp"
#include "granostereo/version.hpp"

namespace app {

namespace {

const char* const OpenedCaption = "Granostereo Lab -- ";
const char* const SavedCaption = "Granostereo Lab - ";
const char* const NewSampleCaption = "Granostereo Lab -- New Sample";
const char* const SampleExtension = ".csd";

// Only errors keep their kind; every other message from the file code is shown as a warning.
void show(Host& host, const std::vector<files::FileMessage>& messages) {
  for (const files::FileMessage& m : messages)
    host.showMessage(m.kind == files::MessageKind::Error ? MessageKind::Error : MessageKind::Warning, m.text);
}

void emptyDataSet(TextGrid& grid, int& currentRow, Label& points, std::string& area) {
  files::emptyOutlineGrid(grid);
  grid.numberRows(0);
  currentRow = 1;
  points.caption = "No points";
  area.clear();
}

}  // namespace

// The quality is stored in tenths, so 10 is shown as 1.0 and 7 as 0.7. To be called whenever the
// fabric, its quality or the decimal separator changes.
void showFabric(WindowState& w) {
  w.input.fabricDetailsVisible = w.sample.fabric != core::FabricType::Massive;
  w.input.fabricQuality.caption = core::formatFixed(w.sample.fabricQuality / 10.0, 1, w.sample.decimalSeparator);
}

// Defaults in every input control, empty data, results and charts, a clear modified flag,
// under the busy cursor. The first data set is kept for an Open into the second one.
void SampleFiles::resetToNewSample(bool keepFirstDataSet) {
  struct Reset {
    WindowSession& s;
    BusyCursor busy{s.host};
    // Whatever way the reset ends, the sample counts as unchanged.
    ~Reset() { s.view.modified = false; }
  } reset{s_};
  WindowState& w = s_.view;
  files::SampleDocument& sample = w.sample;
  sample.vesiclePercent = "0";
  sample.dataPage = files::DataPage::FirstDataSet;
  sample.frequencyData.clear(1, 0);
  sample.phaseAbundance = "0";
  sample.correctToPhaseAbundance = false;
  w.results = w.results.withoutResults();
  w.caption = NewSampleCaption;
  sample.scale = core::SizeScaleKind::Log10;
  sample.linearInterval.clear();
  sample.customLimits.clear(1, 0);
  w.input.customLimitsRow = 1;
  if (!keepFirstDataSet) emptyDataSet(sample.outlines1, w.input.outlines1Row, w.input.pointCount1, sample.measuredArea1);
  emptyDataSet(sample.outlines2, w.input.outlines2Row, w.input.pointCount2, sample.measuredArea2);
  sample.frequencyArea.clear();
  sample.dimensions.set(1, 1, "1");
  sample.dimensions.set(2, 1, "");
  sample.dimensions.set(3, 1, "");
  sample.measurement = core::MeasurementType::BoxLength;
  sample.fabric = core::FabricType::Massive;
  sample.roundness = 0;
  sample.fabricQuality = 10;
  sample.correctionMethod = core::CorrectionKind::Standard;
  // The floor belongs to the images of the data.
  if (!keepFirstDataSet) sample.resolutionFloor.clear();
  showFabric(w);
  sample.binsPerDecade = "5";
  sample.log2Step = 1;
  w.mainPage = MainPage::DataInput;
  sample.notes.clear();
  w.resultPage = ResultPage::ClassicCsd;
  // The stored results go with the tables that showed them: a later click on a "Select"
  // box has nothing to re-derive until the next Calculate.
  s_.calc = s_.calc.withoutResults();
  // What a read left out goes with the data it belonged to.
  std::erase_if(s_.calc.leftOutByRead, [keepFirstDataSet](const core::DataLeftOut& d) {
    return !keepFirstDataSet || d.part != core::DataLeftOut::Part::DataSet1;
  });
}

// Reads the file at path into a window reset for it. In second-file mode the file's first
// data set goes to DS 2 and DS 1 stays.
void SampleFiles::openFile(const std::string& path, bool secondFileMode) {
  WindowState& w = s_.view;
  w.fileName = path;
  resetToNewSample(secondFileMode);
  lastRead_ = {};

  // The file is read aside, into a sample of its own, while the window keeps repainting.
  files::SampleDocument incoming = w.sample;
  files::LegacyReadResult legacy;
  files::SampleReadResult xml;
  {
    FlagRaised running(s_.running);
    BusyCursor busy(s_.host);
    runAside(s_.host, [&] {
      legacy = files::testAndReadLegacyFile(path, incoming, secondFileMode);
      if (legacy.isXml) xml = files::readSampleXml(path, incoming, secondFileMode);
    });
  }
  w.sample = std::move(incoming);
  if (legacy.read.outcome != files::ReadOutcome::NotOpened) w.caption = OpenedCaption + legacy.captionFileName;
  show(s_.host, legacy.read.messages);
  files::SampleReadResult& read = lastRead_;
  read = legacy.isXml ? std::move(xml) : std::move(legacy.read);
  if (legacy.isXml) show(s_.host, read.messages);
  if (read.errorWeighting) s_.calc.errorWeighting = *read.errorWeighting;
  s_.calc.leftOutByRead.insert(s_.calc.leftOutByRead.end(), read.leftOut.begin(), read.leftOut.end());
  if (read.failed()) {
    // The window holds part of the file and matches no file.
    if (read.outcome == files::ReadOutcome::Incomplete) w.modified = true;
    return;
  }

  w.sample.binsPerDecade = std::to_string(read.log10ScaleValue + 2);
  // A sample of binned data alone opens on the page that holds them, so that its Calculate
  // reads them rather than the empty outlines.
  if (!secondFileMode && read.holdsFrequencyData && read.ds1Count == 0)
    w.sample.dataPage = files::DataPage::FrequencyData;
  showFabric(w);
  if (!secondFileMode) w.input.pointCount1.caption = std::to_string(read.ds1Count) + " points";
  w.input.pointCount2.caption = std::to_string(read.ds2Count) + " points";
  s_.calc.sample.dataSets[1].present = read.ds2Count > 0;
  w.modified = false;
}

// A cancelled dialog leaves the window as it was, its changes still to be saved.
void SampleFiles::open(bool secondFileMode) {
  if (s_.running || !mayDiscardChanges()) return;
  const std::string& current = s_.view.fileName;
  // Older plain-text samples open too, so they are listed beside the .csd files.
  FileDialog dialog{"Granostereo Lab",
                    "CSD Files and older text samples | *.csd;*.txt | CSD Files | *.csd | All files | *",
                    SampleExtension, current.empty() ? files::currentFolder() : files::folderOf(current), ""};
  auto chosen = s_.host.chooseFileToOpen(dialog);
  if (!chosen) return;
  openFile(*chosen, secondFileMode);
  if (!secondFileMode && !lastRead_.failed()) remember(*chosen);
}

void SampleFiles::openSample() { open(false); }

void SampleFiles::openSecondDataSet() { open(true); }

void SampleFiles::openSampleFile(const std::string& path) {
  if (s_.running || !mayDiscardChanges()) return;
  openFile(path, false);
  if (lastRead_.outcome == files::ReadOutcome::NotOpened)
    remove(s_.view.recentSamples, path);
  else if (!lastRead_.failed())
    remember(path);
}

void SampleFiles::remember(const std::string& path) { putFirst(s_.view.recentSamples, path); }

bool SampleFiles::mayDiscardChanges() {
  if (!s_.view.modified) return true;
  const Question question{"", SaveQuestionText, {"Save", "Do not save", "Cancel"}, SaveAnswerSave};
  switch (s_.host.ask(question)) {
    case SaveAnswerSave:
      saveSample();
      return !s_.view.modified;  // a cancelled or failed save keeps the sample
    case SaveAnswerDoNotSave:
      return true;
    default:
      return false;
  }
}

void SampleFiles::openFromCommandLine(const std::string& argument) {
  const std::string path(core::trimmed(argument));
  if (path.empty() || s_.running) return;
  try {
    openFile(path, false);
    if (!lastRead_.failed()) remember(path);
  } catch (const std::exception&) {
    s_.host.showMessage(MessageKind::Error, "Problem loading file");
  }
}

void SampleFiles::saveSample() {
  WindowState& w = s_.view;
  FileDialog dialog{"", "CSD files|*.csd", SampleExtension, files::folderOf(w.fileName), files::fileNameOf(w.fileName)};
  auto chosen = s_.host.chooseFileToSave(dialog);
  if (!chosen) return;
  w.fileName = files::withDefaultExtension(*chosen, SampleExtension);
  if (!s_.report(files::writeSampleFile(w.sample, w.fileName, granostereo::ProgramVersion))) return;
  w.caption = SavedCaption + files::fileNameOf(w.fileName);
  w.modified = false;
  remember(w.fileName);
}

void SampleFiles::newSample() {
  if (s_.running || !mayDiscardChanges()) return;
  resetToNewSample(false);
}

}  // namespace app
