/*
 * Sets up memory handling before Qt allocates anything, builds the main window from the
 * command-line arguments without the program name, and runs the event loop until exit.
 */
#include <QApplication>

#include "app/memory_tuning.hpp"
#include "ui/main_window.hpp"

int main(int argc, char* argv[]) {
  app::keepFreedMemoryForReuse();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Granostereolab");
  QApplication::setOrganizationName("Tarnveld");
  std::vector<std::string> arguments;
  for (const QString& argument : QApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
  ui::MainWindow window(arguments);
  window.show();
  return application.exec();
}
