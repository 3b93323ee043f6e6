#pragma once
// The start and close of the main window, its settings, the version check and the links
// to the program's web site.
#include <string>
#include <vector>

#include "app/sample_files.hpp"
#include "app/settings.hpp"
#include "app/window_session.hpp"

namespace app {

class HttpGet;

class Shell {
 public:
  Shell(WindowSession& session, SampleFiles& sampleFiles) : s_(session), files_(sampleFiles) {}

  // When the window is made: the settings it starts from.
  AppSettings start(const SettingsStore& settings, int screenWidth, int screenHeight);
  // When the window is first shown: the defaults, the file named on the command line and
  // the version check.
  void firstShow(const std::vector<std::string>& arguments);
  // When the window is to close: a changed sample may be saved first, and the settings are
  // written. False when the user chose to keep the window open.
  bool close(SettingsStore& settings, const WindowBounds& bounds);

  // The version check goes through http (none: no check).
  void setHttp(HttpGet* http) { http_ = http; }
  void checkVersion();
  // A click on the new-version announcement: the download page opens and the program ends.
  void downloadNewVersion();
  // The toolbar's picture: the home page.
  void openHomePage();

 private:
  WindowSession& s_;
  SampleFiles& files_;
  AppSettings settings_;
  HttpGet* http_ = nullptr;
};

}  // namespace app
