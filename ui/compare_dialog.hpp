#pragma once
// "Compare samples…": the classic plots of several sample files overlaid in one chart in
// the style of print, each sample in its own colour and marker with its name in the legend,
// saved as the charts of the results page are ("Save Graph...").
#include <QDialog>
#include <vector>

#include "app/figure.hpp"
#include "app/host.hpp"
#include "ui/dispatch.hpp"

class QCheckBox;
class QCustomPlot;
class QVBoxLayout;

namespace ui {

class CompareDialog : public QDialog {
  Q_OBJECT

 public:
  // suggestedFile: where "Save Graph..." offers to save the comparison.
  CompareDialog(std::vector<app::FigureSample> samples, Dispatch run, QString suggestedFile,
                QWidget* parent = nullptr);

  app::Figure figure() const;

 private:
  void showFigure();

  std::vector<app::FigureSample> samples_;
  Dispatch run_;
  QString suggestedFile_;
  QVBoxLayout* layout_;
  QCheckBox* regressionCheck_;
  QCustomPlot* compareChart_ = nullptr;
};

// Asks for the sample files, calculates each as the window would and shows their
// comparison; a box names the files that could not be calculated, which are left out.
void compareSamples(QWidget* parent, app::Host& host, const Dispatch& run, const std::string& folder);

}  // namespace ui
