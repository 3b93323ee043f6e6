// Writes the program's icon as PNG pictures of the sizes the desktop's icon theme uses:
// FOLDER/NxN/apps/NAME.png for each size N given.
// Usage: granostereolab_icons FOLDER NAME SIZE...
#include <QDir>
#include <QGuiApplication>

#include <iostream>

#include "ui/program_icon.hpp"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() < 4) {
    std::cerr << "usage: granostereolab_icons FOLDER NAME SIZE...\n";
    return 2;
  }
  const QDir folder(arguments[1]);
  for (const QString& size : arguments.mid(3)) {
    const QString apps = QString("%1x%1/apps").arg(size);
    const QString path = folder.filePath(apps + "/" + arguments[2] + ".png");
    if (!folder.mkpath(apps) || !ui::programIconImage(size.toInt()).save(path)) {
      std::cerr << "could not write " << path.toStdString() << '\n';
      return 1;
    }
  }
  return 0;
}
