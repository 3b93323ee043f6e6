// The layout of the result pages: every column title of the tables shows, and the outline
// pictures of the "Distribution" page stay inside their tabs and show the four edges of
// their box.
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTabWidget>

#include "message_boxes.hpp"
#include "placed_outlines.hpp"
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

  // Calculates outlines that fill boxes of the given sizes from the origin, one per data
  // set, and shows their pictures.
  void show(QSize box1, QSize box2) {
    MessageBoxes boxes;
    app::WindowState& w = window->w();
    placeOutlinesInBox(w, 1, box1.width(), box1.height());
    placeOutlinesInBox(w, 2, box2.width(), box2.height());
    window->form->refresh();
    window->click("calculateButton");
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    QVERIFY(w.results.outlineView1Visible && w.results.outlineView2Visible);
    w.resultPage = app::ResultPage::Distribution;
    window->form->refresh();
    QTest::qWait(50);
  }

 private slots:
  void init() { window = std::make_unique<StartedWindow>(); }
  void cleanup() { window.reset(); }

  void everyColumnOfTheTablesFitsTheirView() {
    window->widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::Results));
    for (app::ResultPage page : {app::ResultPage::ClassicCsd, app::ResultPage::LogNormal, app::ResultPage::Fractal,
                                 app::ResultPage::Histogram}) {
      window->widget<QTabWidget>("resultTabs")->setCurrentIndex(ui::indexOf(page));
      QTest::qWait(20);
      for (const char* name : {"intervalGrid", "resultsGrid", "lognormalGrid", "fractalGrid", "densityGrid"}) {
        auto* view = window->widget<ui::GridView>(name);
        if (!view->isVisible()) continue;
        QHeaderView* titles = view->horizontalHeader();
        const int last = titles->count() - 1;
        QVERIFY2(titles->sectionPosition(last) + titles->sectionSize(last) <= view->viewport()->width(),
                 qPrintable(view->gridModel()->headerData(last, Qt::Horizontal, Qt::DisplayRole).toString()));
      }
    }
  }

  void theBoxIsDrawnWithAllFourEdges() {
    show({10, 10}, {10, 10});
    auto* view = window->widget<ui::OutlineView>("outlineView1");
    const QImage image = view->grab().toImage();
    const int last = view->width() - 1;
    QVERIFY2(blackIn(image, 0, last, last, last), "bottom edge");
    QVERIFY2(blackIn(image, last, 0, last, last), "right edge");
    QVERIFY2(blackIn(image, 0, 0, last, 0), "top edge");
    QVERIFY2(blackIn(image, 0, 0, 0, last), "left edge");
  }

  void picturesOfOtherProportionsStayInsideTheirTabs() {
    // Data set 1 wide, data set 2 tall: data set 2 is drawn at the scale of the first picture.
    show({40, 10}, {10, 40});
    auto* tabs = window->widget<QTabWidget>("outlineTabs");
    auto* view1 = window->widget<ui::OutlineView>("outlineView1");
    for (int tab : {0, 1}) {
      tabs->setCurrentIndex(tab);
      QTest::qWait(20);
      ui::OutlineView* view = tab == 0 ? view1 : window->widget<ui::OutlineView>("outlineView2");
      const QRect area = view->parentWidget()->rect();
      // The drawing spans the width of the data set 1 picture along its longer side.
      const int drawn = view1->width();
      QVERIFY2(view->y() + drawn <= area.height(), qPrintable(QString("tab %1 height").arg(tab)));
      QVERIFY2(view->x() + drawn <= area.width(), qPrintable(QString("tab %1 width").arg(tab)));
      QVERIFY(view->parentWidget()->mapTo(tabs, QPoint(0, 0)).y() > window->widget<QLabel>("sizeLabel1")->geometry().bottom());
    }
  }
};

QTEST_MAIN(ResultsLayoutTest)
#include "results_layout_test.moc"
