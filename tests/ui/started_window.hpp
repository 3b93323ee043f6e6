#pragma once
// A main window started as the program starts it, over a settings store kept in memory,
// without the network: the version check is off unless the test gives its address.
#include <QAbstractButton>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "ui/main_window.hpp"
#include "ui/object_names.hpp"
#include "ui/report_printer.hpp"
#include "ui/widget_choices.hpp"

struct StartedWindow {
  app::MemorySettingsStore* store;
  std::unique_ptr<ui::MainWindow> form;

  // beforeShow sees the window made and not yet shown, before its first-show steps run.
  explicit StartedWindow(std::map<std::string, std::string> stored = {},
                         const std::function<void(ui::MainWindow&)>& beforeShow = {}) {
    auto settings = std::make_unique<app::MemorySettingsStore>();
    settings->values = {{"Version_url", ""}};
    for (auto& [name, value] : stored) settings->values[name] = value;
    store = settings.get();
    form = std::make_unique<ui::MainWindow>(std::vector<std::string>{}, std::move(settings));
    form->resize(1200, 800);
    if (beforeShow) beforeShow(*form);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("the window was not shown");
    QTest::qWait(20);  // the first-show steps run from the event loop
  }
  app::WindowState& w() { return form->state(); }
  app::Workbench& bench() { return form->workbench(); }
  // The window's widget of that name (its member's name).
  template <class Widget>
  Widget* widget(const char* name) {
    return ui::namedChild<Widget>(form.get(), name);
  }
  void click(const char* button) { QTest::mouseClick(widget<QAbstractButton>(button), Qt::LeftButton); }
  // The chart the report prints for a result page.
  ui::ChartOfPage chartOfPage() {
    return [results = widget<ui::ResultsPage>("resultsPage")](app::ResultPage page) { return results->chartOfPage(page); };
  }
};
