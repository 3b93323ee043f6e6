#pragma once
// A temporary folder a test writes its input files into, removed with it.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

class TestFiles {
 public:
  // The file `name` in the folder holding `bytes`; its path.
  QString write(const QString& name, const std::string& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }
  QString filePath(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
};
