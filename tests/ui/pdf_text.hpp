#pragma once
// The text of a printed PDF file as pdftotext reads it: its lines, the boxes of its words,
// its pages, and the line that holds given texts.
#include <QList>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>

inline QString pdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", path, "-"});
  if (!pdftotext.waitForFinished(20000)) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The boxes of the words of a PDF file's first page, as pdftotext finds the glyphs drawn.
inline QList<std::pair<QString, QRectF>> pdfWords(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
  if (!pdftotext.waitForFinished(20000)) return {};
  const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
  static const QRegularExpression word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  QList<std::pair<QString, QRectF>> words;
  for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    words.append({m.captured(5), QRectF(topLeft, QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

// Pages of a PDF file: pdftotext ends each with a form feed.
inline int pdfPages(const QString& path) { return static_cast<int>(pdfText(path).count('\f')); }

inline std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  return printer;
}

// The index of the first line at or after from that holds every text, or -1. Runs of
// blanks count as one: the text of a PDF file keeps the places of its words, not the
// blanks between them.
inline qsizetype lineWith(const QStringList& lines, qsizetype from, const QStringList& texts) {
  for (qsizetype i = std::max<qsizetype>(from, 0); i < lines.size(); ++i) {
    const QString line = lines[i].simplified();
    bool all = true;
    for (const QString& t : texts) all = all && line.contains(t.simplified());
    if (all) return i;
  }
  return -1;
}
