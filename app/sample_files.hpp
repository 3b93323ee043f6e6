#pragma once
// Whole samples in and out of the window: Open (also into the second data set, and of a
// file named on the command line), Save, and New sample ("Clear").
#include <string>

#include "app/window_session.hpp"
#include "files/read_result.hpp"

namespace app {

class SampleFiles {
 public:
  explicit SampleFiles(WindowSession& session) : s_(session) {}

  void openSample();
  // The chosen file's first data set goes to DS 2; DS 1 stays.
  void openSecondDataSet();
  // The file named on the command line, without a dialog.
  void openFromCommandLine(const std::string& argument);
  // A sample named without a dialog, from "Open recent" or dropped on the window; one that
  // cannot be opened leaves the recent list.
  void openSampleFile(const std::string& path);
  void saveSample();
  void newSample();
  // The window emptied for a sample whose data come from elsewhere (an imported table):
  // as New sample does, the first data set kept on request.
  void clearSample(bool keepFirstDataSet) { resetToNewSample(keepFirstDataSet); }

  // Whether the sample in the window may be replaced: it has no unsaved changes, or the
  // user saved it or chose not to. Asks the save question with "Cancel", which keeps it.
  bool mayDiscardChanges();

  // What the last Open read: the counts, the kind of data, how far it got.
  const files::SampleReadResult& lastRead() const { return lastRead_; }

 private:
  void open(bool secondFileMode);
  void openFile(const std::string& path, bool secondFileMode);
  void remember(const std::string& path);
  void resetToNewSample(bool keepFirstDataSet);

  WindowSession& s_;
  files::SampleReadResult lastRead_;
};

// The question asked before changes are discarded, by Clear, Open and closing the window.
inline constexpr const char* SaveQuestionText = "Data may have been changed - Do you want to save the file?";
enum SaveAnswer { SaveAnswerSave = 0, SaveAnswerDoNotSave = 1, SaveAnswerCancel = 2 };

// What the window shows for the fabric controls: quality and section orientation for a
// lineated or foliated fabric, and the quality as a fraction.
void showFabric(WindowState& w);

}  // namespace app
