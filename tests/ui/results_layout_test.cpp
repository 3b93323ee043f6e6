// The layout of the result pages: every column title of the tables shows, and the outline
// pictures of the "Distribution" page stay inside their tabs and show the four edges of
// their box.
#include <QHeaderView>
#include <QImage>
#include <QTabWidget>

#include "started_window.hpp"

namespace {

bool blackIn(const QImage& image, int x0, int y0, int x1, int y1) {
  int black = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) black += image.pixelColor(x, y).lightness() < 60;
  return black > (x1 - x0 + y1 - y0) / 2;
}

}  // namespace

class ResultsLayoutTest : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedWindow> window;

  void show(core::PositionBox box1, core::PositionBox box2) {
    app::CalculationState& calc = window->c().calc;
    calc.distribution[0].box = box1;
    calc.distribution[0].drawScale = 440 / std::max(box1.maxX - box1.minX, box1.maxY - box1.minY);
    calc.distribution[1].box = box2;
    calc.distribution[1].drawScale = 440 / std::max(box2.maxX - box2.minX, box2.maxY - box2.minY);
    app::WindowState& w = window->w();
    w.results.outlineView1Visible = w.results.outlineView2Visible = true;
    w.mainPage = app::MainPage::Results;
    w.resultPage = app::ResultPage::Distribution;
    window->form->refresh();
    QTest::qWait(50);
  }

 private slots:
  void init() { window = std::make_unique<StartedWindow>(); }
  void cleanup() { window.reset(); }

  void everyColumnOfTheTablesFitsTheirView() {
    window->form->PageControl1->setCurrentIndex(app::MainPage::Results);
    ui::ResultsPage& r = *window->form->results;
    for (int page : {app::ResultPage::ClassicCsd, app::ResultPage::LogNormal, app::ResultPage::Fractal, app::ResultPage::Histogram}) {
      r.graphs1->setCurrentIndex(page);
      QTest::qWait(20);
      for (ui::GridView* view : {r.CSDData, r.ResultsGrid, r.cdf_res, r.fractal_res, r.PD_Table}) {
        if (!view->isVisible()) continue;
        QHeaderView* titles = view->horizontalHeader();
        const int last = titles->count() - 1;
        QVERIFY2(titles->sectionPosition(last) + titles->sectionSize(last) <= view->viewport()->width(),
                 qPrintable(view->gridModel()->headerData(last, Qt::Horizontal, Qt::DisplayRole).toString()));
      }
    }
  }

  void theBoxIsDrawnWithAllFourEdges() {
    show({0, 10, 0, 10}, {0, 10, 0, 10});
    ui::OutlineView* view = window->form->results->simple_view;
    const QImage image = view->grab().toImage();
    const int last = view->width() - 1;
    QVERIFY2(blackIn(image, 0, last, last, last), "bottom edge");
    QVERIFY2(blackIn(image, last, 0, last, last), "right edge");
    QVERIFY2(blackIn(image, 0, 0, last, 0), "top edge");
    QVERIFY2(blackIn(image, 0, 0, 0, last), "left edge");
  }

  void picturesOfOtherProportionsStayInsideTheirTabs() {
    // Data set 1 wide, data set 2 tall: data set 2 is drawn at the scale of the first picture.
    show({0, 40, 0, 10}, {0, 10, 0, 40});
    ui::ResultsPage& r = *window->form->results;
    for (int tab : {0, 1}) {
      r.PageControl2->setCurrentIndex(tab);
      QTest::qWait(20);
      ui::OutlineView* view = tab == 0 ? r.simple_view : r.simple_view2;
      const QRect area = view->parentWidget()->rect();
      // The drawing spans the width of the data set 1 picture along its longer side.
      const int drawn = r.simple_view->width();
      QVERIFY2(view->y() + drawn <= area.height(), qPrintable(QString("tab %1 height").arg(tab)));
      QVERIFY2(view->x() + drawn <= area.width(), qPrintable(QString("tab %1 width").arg(tab)));
      QVERIFY(view->parentWidget()->mapTo(r.PageControl2, QPoint(0, 0)).y() > r.size_label1->geometry().bottom());
    }
  }
};

QTEST_MAIN(ResultsLayoutTest)
#include "results_layout_test.moc"
