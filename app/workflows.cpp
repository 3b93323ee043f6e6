// Open, Save and New sample: whole samples in and out of the window.
#include <exception>

#include "app/main_controller.hpp"
#include "app/new_sample.hpp"
#include "core/number_text.hpp"
#include "files/legacy_reader.hpp"
#include "files/paths.hpp"
#include "files/sample_writer.hpp"
#include "files/xml_sample_reader.hpp"

namespace app {

namespace {

const char* const OpenedCaption = "Granostereo Lab -- ";
const char* const SavedCaption = "Granostereo Lab - ";
const char* const SampleExtension = ".csd";

// Shows one box per message, in order; every kind other than Error becomes a warning.
void show(Host& host, const std::vector<files::FileMessage>& messages) {
  for (const files::FileMessage& m : messages)
    host.showMessage(m.kind == files::MessageKind::Error ? MessageKind::Error : MessageKind::Warning, m.text);
}

// Reads the file at path into a window reset for it. In second-file mode the file's first
// data set goes to DS 2 and DS 1 stays.
void openFile(MainController& c, const std::string& path, bool secondFileMode) {
  WindowState& w = c.w;
  w.open_filename = path;
  resetToNewSample(c, secondFileMode);
  c.lastRead = {};

  // The legacy reader runs first for every file and doubles as the format test: its isXml decides
  // whether the XML reader takes over.
  files::LegacyReadResult legacy = files::testAndReadLegacyFile(path, w, secondFileMode);
  // Set before the failure check below, so a file that was opened but read only in part still
  // gives the window its name.
  if (legacy.read.outcome != files::ReadOutcome::NotOpened) w.caption = OpenedCaption + legacy.captionFileName;
  show(c.host, legacy.read.messages);
  files::SampleReadResult& read = c.lastRead;
  // The legacy result is moved only when it is the final one. Its messages were shown already, so
  // the next line shows messages for XML alone and none appears twice.
  read = legacy.isXml ? files::readSampleXml(path, w, secondFileMode) : std::move(legacy.read);
  if (legacy.isXml) show(c.host, read.messages);
  // A file that gives no error weighting leaves the current setting alone.
  if (read.errorWeighting) c.calc.errorWeighting = *read.errorWeighting;
  if (read.failed()) {
    // The window holds part of the file and matches no file.
    if (read.outcome == files::ReadOutcome::Incomplete) w.modified = true;
    // Leaving here keeps the bins box, the point counts and the presence of DS 2 from being
    // updated from a failed read.
    return;
  }

  // The box shows the scale value raised by 2: a value of 3 appears as "5".
  w.binsbox = std::to_string(read.log10ScaleValue + 2);
  showFabric(w);
  // In second-file mode DS 1 was not read, so its label keeps the earlier count.
  if (!secondFileMode) w.Numpoint.caption = std::to_string(read.ds1Count) + " points";
  w.numpoint2.caption = std::to_string(read.ds2Count) + " points";
  // A file without DS 2 outlines switches the second data set off, even if the sample before it
  // had one.
  c.calc.sample.dataSets[1].present = read.ds2Count > 0;
  w.modified = false;
}

void open(MainController& c, bool secondFileMode) {
  if (c.calc.running) return;
  const std::string& current = c.w.open_filename;
  FileDialog dialog{"Granostereo Lab", "CSD Files | *.csd", SampleExtension,
                    current.empty() ? files::currentFolder() : files::folderOf(current), ""};
  auto chosen = c.host.chooseFileToOpen(dialog);
  if (!chosen) {
    c.w.modified = false;
    return;
  }
  // Reading can throw as well as report messages; either way the user gets a box and the event
  // ends normally.
  try {
    openFile(c, *chosen, secondFileMode);
  } catch (const std::exception& e) {
    c.host.showMessage(MessageKind::Error, e.what());
  }
}

}  // namespace

void MainController::Button3Click() { open(*this, false); }

void MainController::opencsd2Click() { open(*this, true); }

// Takes the path without a dialog. Surrounding blanks are trimmed, and an argument of blanks alone
// does nothing.
void MainController::openFromCommandLine(const std::string& argument) {
  const std::string path(core::trimmed(argument));
  if (path.empty() || calc.running) return;
  try {
    openFile(*this, path, false);
  } catch (const std::exception&) {
    host.showMessage(MessageKind::Error, "Problem loading file");
  }
}

void MainController::Save_fileClick() {
  FileDialog dialog{"", "CSD files|*.csd", SampleExtension, files::folderOf(w.open_filename),
                    files::fileNameOf(w.open_filename)};
  auto chosen = host.chooseFileToSave(dialog);
  if (!chosen) return;
  w.open_filename = files::withDefaultExtension(*chosen, SampleExtension);
  // The returned value is a problem text, so an empty optional means success. On failure the early
  // return leaves the caption and the modified flag as they were.
  if (auto problem = files::writeSampleFile(w, w.open_filename, program_version)) {
    host.showMessage(MessageKind::Error, *problem);
    return;
  }
  w.caption = SavedCaption + files::fileNameOf(w.open_filename);
  w.modified = false;
}

void MainController::ClearButMainClick() {
  // A reset would replace the sample under a running calculation, so it is refused until that
  // ends.
  if (calc.running) return;
  try {
    resetToNewSample(*this, false);
  } catch (const std::exception& e) {
    host.showMessage(MessageKind::Error, e.what());
  }
}

}  // namespace app
