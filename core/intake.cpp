#include "core/intake.hpp"

#include <cmath>
#include <optional>

#include "core/number_text.hpp"

namespace core {

namespace {

std::string rowText(const TextGrid& grid, int row) {
  std::string text;
  for (int c = ColLength; c <= ColY; ++c) {
    if (c > ColLength) text += ", ";
    text += grid.cell(row, c);
  }
  return text;
}

double sizeOf(const OutlineRecord& o, int sizeColumnIndex) { return sizeColumnIndex == ColWidth ? o.width : o.length; }

}  // namespace

OutlineReadProblem readDataSet(const TextGrid& grid, int sizeColumnIndex, char sep, DataSet& ds) {
  ds.hasWidth = !grid.empty(1, ColWidth);
  ds.hasArea = !grid.empty(1, ColArea);
  ds.hasPosition = !grid.empty(1, ColX);
  ds.hasAngle = false;
  ds.count = 0;
  const int lastRow = std::min(grid.rows() - 1, MAX_OUTLINES);
  for (int r = 1; r <= lastRow && !grid.empty(r, sizeColumnIndex); ++r) {
    auto unreadable = [&] { return OutlineReadProblem{OutlineReadProblem::Kind::Unreadable, r, rowText(grid, r)}; };
    auto number = [&](int column) { return parseNumber(grid.cell(r, column), sep); };
    OutlineRecord& o = ds.outlines[static_cast<size_t>(r)];

    std::optional<double> length = number(ColLength);
    if (!length) return unreadable();
    o.length = *length;
    if (o.length == 0) return {OutlineReadProblem::Kind::ZeroLength, r, {}};
    if (o.length < 0) return {OutlineReadProblem::Kind::NegativeSize, r, {}};
    if (ds.hasWidth) {
      std::optional<double> width = number(ColWidth);
      if (!width) return unreadable();
      o.width = *width;
      if (o.width < 0) return {OutlineReadProblem::Kind::NegativeSize, r, {}};
    }
    if (ds.hasArea) {
      std::optional<double> area = number(ColArea);
      if (!area) return unreadable();
      o.area = *area;
    }
    if (!grid.empty(r, ColAngle)) {
      std::optional<double> angle = number(ColAngle);
      if (!angle) return unreadable();
      o.angle = *angle;
      ds.hasAngle = true;
    } else {
      o.angle = -1;
    }
    if (ds.hasPosition) {
      std::optional<double> x = number(ColX);
      std::optional<double> y = number(ColY);
      if (!x || !y) return unreadable();
      o.x = *x;
      o.y = *y;
    }
    ds.count = r;
  }
  return {};
}

void sizeRange(const DataSet& ds, int sizeColumnIndex, double& largest, double& smallest) {
  for (int r = 1; r <= ds.count; ++r) {
    double size = sizeOf(ds.outlines[static_cast<size_t>(r)], sizeColumnIndex);
    largest = std::max(largest, size);
    smallest = std::min(smallest, size);
  }
}

void countIntersections(const DataSet& ds, int dataSetIndex, int sizeColumnIndex, IntervalTable& table) {
  auto countField = dataSetIndex == 0 ? &SizeInterval::countDS1 : &SizeInterval::countDS2;
  for (int r = 1; r <= ds.count; ++r) {
    int i = intervalOfSize(table, sizeOf(ds.outlines[static_cast<size_t>(r)], sizeColumnIndex));
    if (i > 0) table.central[static_cast<size_t>(i)].*countField += 1;
  }
  for (int i = 1; i <= table.N; ++i) {
    double c = table.central[static_cast<size_t>(i)].*countField;
    table.lower[static_cast<size_t>(i)].*countField = c - std::sqrt(c);
    table.upper[static_cast<size_t>(i)].*countField = c + std::sqrt(c);
  }
}

void numbersPerArea(const DataSet& ds1, const DataSet& ds2, IntervalTable& table) {
  for (auto* copy : {&table.central, &table.lower, &table.upper}) {
    for (int i = 1; i <= table.N; ++i) {
      SizeInterval& interval = (*copy)[static_cast<size_t>(i)];
      double perArea = interval.countDS1 / ds1.effectiveArea;
      if (ds2.present) perArea = (interval.countDS2 / ds2.effectiveArea + perArea) / 2;
      interval.numberPerArea = perArea;
      interval.observedNumberPerArea = perArea;
    }
  }
}

}  // namespace core
