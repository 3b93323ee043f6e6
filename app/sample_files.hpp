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
  void saveSample();
  void newSample();
  // The window emptied for a sample whose data come from elsewhere (an imported table):
  // as New sample does, the first data set kept on request.
  void clearSample(bool keepFirstDataSet) { resetToNewSample(keepFirstDataSet); }

  // What the last Open read: the counts, the kind of data, how far it got.
  const files::SampleReadResult& lastRead() const { return lastRead_; }

 private:
  void open(bool secondFileMode);
  void openFile(const std::string& path, bool secondFileMode);
  void resetToNewSample(bool keepFirstDataSet);

  WindowSession& s_;
  files::SampleReadResult lastRead_;
};

// What the window shows for the fabric controls: quality and section orientation for a
// lineated or foliated fabric, and the quality as a fraction.
void showFabric(WindowState& w);

}  // namespace app
