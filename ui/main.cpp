#include <QApplication>

#include "app/memory_tuning.hpp"
#include "ui/main_window.hpp"

int main(int argc, char* argv[]) {
  app::keepFreedMemoryForReuse();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Granostereolab");
  QApplication::setOrganizationName("Tarnveld");
  // The desktop entry the window belongs to, for its icon and name on the desktop.
  QGuiApplication::setDesktopFileName("org.granostereolab.Granostereolab");
  std::vector<std::string> arguments;
  for (const QString& argument : QApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
  ui::MainWindow window(arguments);
  window.show();
  return application.exec();
}
