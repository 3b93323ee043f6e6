#pragma once
// Chart data as plain values: what a chart component draws.
#include <cmath>
#include <string>
#include <vector>

namespace core {

struct SeriesPoint {
  double x = 0;
  double y = 0;
  bool isGap() const { return std::isnan(x) && std::isnan(y); }
};

inline SeriesPoint gapPoint() { return {std::nan(""), std::nan("")}; }

struct ErrorBar {
  double x = 0;
  double low = 0;
  double high = 0;
  double open = 0;   // both the point's y
  double close = 0;
  bool red = false;  // a bar without a lower error limit
};

struct LineSeries {
  std::vector<SeriesPoint> points;
  void clear() { points.clear(); }
  void add(double x, double y) { points.push_back({x, y}); }
  void addGap() { points.push_back(gapPoint()); }
};

struct ErrorBarSeries {
  std::vector<ErrorBar> bars;
  void clear() { bars.clear(); }
};

}  // namespace core
