#pragma once
// What a reader of a figure file sees: the page size and text of a PDF (through poppler's
// pdfinfo and pdftotext), and the size and texts of an SVG with each text's size in points.
#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace test {

inline std::string outputOf(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

struct PdfPage {
  double widthPoints = 0, heightPoints = 0;
  int pages = 0;
};

inline PdfPage pdfPage(const std::string& path) {
  const std::string info = outputOf("pdfinfo '" + path + "' 2>&1");
  PdfPage page;
  std::smatch m;
  if (std::regex_search(info, m, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) {
    page.widthPoints = std::stod(m[1]);
    page.heightPoints = std::stod(m[2]);
  }
  if (std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) page.pages = std::stoi(m[1]);
  return page;
}

inline std::string pdfText(const std::string& path) { return outputOf("pdftotext '" + path + "' - 2>/dev/null"); }

struct SvgText {
  std::string text;
  double points = 0;  // its size in print
};

struct SvgFigure {
  bool parsed = false;
  double widthMm = 0, heightMm = 0;
  std::vector<SvgText> texts;
  bool has(const std::string& text) const {
    for (const SvgText& t : texts)
      if (t.text == text) return true;
    return false;
  }
};

// Reads the SVG's width in millimetres and its view box, and each text with the font size
// of its nearest group, turned from view-box units into points.
inline SvgFigure svgFigure(const std::string& path) {
  SvgFigure svg;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return svg;
  QXmlStreamReader xml(&file);
  double pointsPerUnit = 0;
  std::vector<double> fontSizes{0};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto attributes = xml.attributes();
      if (xml.name() == u"svg") {
        svg.widthMm = attributes.value("width").toString().remove("mm").toDouble();
        svg.heightMm = attributes.value("height").toString().remove("mm").toDouble();
        const double viewWidth = attributes.value("viewBox").toString().split(' ').value(2).toDouble();
        pointsPerUnit = svg.widthMm / 25.4 * 72 / viewWidth;
      }
      fontSizes.push_back(attributes.hasAttribute("font-size") ? attributes.value("font-size").toDouble()
                                                               : fontSizes.back());
      if (xml.name() == u"text")
        svg.texts.push_back({xml.readElementText().toStdString(), fontSizes.back() * pointsPerUnit});
    }
    if (xml.isEndElement()) fontSizes.pop_back();
  }
  svg.parsed = !xml.hasError() && svg.widthMm > 0;
  return svg;
}

}  // namespace test
