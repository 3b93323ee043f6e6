/*
 * Lets the base ticker format the number, then replaces each hyphen, an exponent's included.
 */
#include "figures/minus_sign_ticker.hpp"

namespace figures {

QString MinusSignTicker::getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) {
  return QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision).replace(QChar('-'), QChar(0x2212));
}

}  // namespace figures
