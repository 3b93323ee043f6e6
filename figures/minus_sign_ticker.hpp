#pragma once
// Tick labels with a true minus sign (U+2212) in place of the hyphen that number
// formatting writes: a hyphen is shorter and sits lower, which print shows.
#include <qcustomplot.h>

namespace figures {

class MinusSignTicker : public QCPAxisTicker {
 protected:
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};

}  // namespace figures
