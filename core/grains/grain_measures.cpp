#include "core/grains/grain_measures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "core/grains/boundary_trace.hpp"
#include "core/grains/grain_hull.hpp"
#include "core/outline_measures.hpp"

namespace core {

namespace {


// Sums of the pixels' positions, relative to an origin so that they stay exact integers.
struct PixelSums {
  int64_t n = 0, u = 0, v = 0, uu = 0, vv = 0, uv = 0;

  // u runs over [a, b) on row v.
  void addRun(int64_t a, int64_t b, int64_t v0) {
    auto squares = [](int64_t k) { return k * (k + 1) * (2 * k + 1) / 6; };  // 1 + 4 + ... + k^2
    const int64_t count = b - a, sumU = (a + b - 1) * count / 2;
    n += count;
    u += sumU;
    v += count * v0;
    uu += squares(b - 1) - squares(a - 1);
    vv += count * v0 * v0;
    uv += sumU * v0;
  }
};

// The ellipse of ImageJ's "Fit ellipse": the covariance of the pixel squares (each adds
// 1/12 to its own variance along both axes), its axes in their ratio, scaled so that the
// ellipse has the grain's area.
void fitEllipse(const PixelSums& s, GrainMeasures& g) {
  const double n = double(s.n), mu = s.u / n, mv = s.v / n;
  const double xx = s.uu / n - mu * mu + 1.0 / 12, yy = s.vv / n - mv * mv + 1.0 / 12, xy = s.uv / n - mu * mv;
  const double mean = (xx + yy) / 2, spread = std::hypot((xx - yy) / 2, xy);
  const double ratio = std::sqrt((mean + spread) / (mean - spread));  // major / minor
  g.major = std::sqrt(4 * n / std::numbers::pi * ratio);
  g.minor = std::sqrt(4 * n / std::numbers::pi / ratio);
  // The major axis turns clockwise on the screen from +X by half the angle of the
  // covariance; ImageJ counts it the other way.
  const double theta = 0.5 * std::atan2(2 * xy, xx - yy);
  g.angle = axisAngle({std::cos(theta), std::sin(theta)});
}

// The grain from its runs, in row order, all but what its outlines give. rows is working
// room, kept between calls.
GrainMeasures measureRuns(std::span<const PixelRun> runs, const LabelGrid& labels, std::vector<RowExtent>& rows) {
  GrainMeasures g;
  g.label = runs.front().value;
  const int64_t ox = runs.front().x0, oy = runs.front().y;
  PixelSums sums;
  g.left = runs.front().x0;
  g.right = runs.front().x1;
  g.top = runs.front().y;
  g.bottom = runs.back().y + 1;
  rows.clear();
  for (const PixelRun& r : runs) {
    sums.addRun(r.x0 - ox, r.x1 - ox, r.y - oy);
    g.left = std::min(g.left, r.x0);
    g.right = std::max(g.right, r.x1);
    if (!rows.empty() && rows.back().y == r.y)
      rows.back().right = r.x1;
    else
      rows.push_back({r.y, r.x0, r.x1});
  }
  g.area = sums.n;
  g.x = double(ox) + double(sums.u) / double(sums.n) + 0.5;
  g.y = double(oy) + double(sums.v) / double(sums.n) + 0.5;
  fitEllipse(sums, g);

  const std::vector<CornerPoint> hull = hullOfRows(rows);
  const CaliperMeasures c = measureCalipers(hull);
  g.feret = c.feret;
  g.feretAngle = c.feretAngle;
  g.feretX = c.feretStart.x;
  g.feretY = c.feretStart.y;
  g.minFeret = c.minFeret;
  g.minFeretAngle = c.minFeretAngle;
  g.boxLength = c.boxLength;
  g.boxWidth = c.boxWidth;
  g.boxAngle = c.boxAngle;
  g.touchesEdge = g.left == 0 || g.top == 0 || g.right == labels.width || g.bottom == labels.height;
  return g;
}

}  // namespace

MeasuredGrains measureLabels(const LabelGrid& labels) {
  MeasuredGrains m;
  m.width = labels.width;
  m.height = labels.height;
  std::vector<PixelRun> runs = runsOf(labels);
  const RunPieces pieces = piecesOf(runs);

  // The pieces in the order of their labels, each label's in the order of their first runs.
  std::vector<uint32_t> pieceOrder(pieces.count());
  std::iota(pieceOrder.begin(), pieceOrder.end(), 0u);
  std::stable_sort(pieceOrder.begin(), pieceOrder.end(), [&](uint32_t a, uint32_t b) {
    return runs[pieces.firstRun[a]].value < runs[pieces.firstRun[b]].value;
  });
  std::vector<uint32_t> grainOfPiece(pieces.count());
  std::vector<size_t> firstPieceOf;  // of each grain, into pieceOrder
  for (size_t k = 0; k < pieceOrder.size(); ++k) {
    const uint32_t p = pieceOrder[k];
    if (k == 0 || runs[pieces.firstRun[p]].value != runs[pieces.firstRun[pieceOrder[k - 1]]].value)
      firstPieceOf.push_back(k);
    grainOfPiece[p] = static_cast<uint32_t>(firstPieceOf.size() - 1);
  }
  const size_t grainCount = firstPieceOf.size();
  firstPieceOf.push_back(pieceOrder.size());

  // The runs grain after grain, each grain's in their row order (a stable counting sort).
  m.runStart.assign(grainCount + 1, 0);
  for (size_t r = 0; r < runs.size(); ++r) ++m.runStart[grainOfPiece[pieces.pieceOfRun[r]] + 1];
  std::partial_sum(m.runStart.begin(), m.runStart.end(), m.runStart.begin());
  m.runs.resize(runs.size());
  {
    std::vector<size_t> next(m.runStart.begin(), m.runStart.end() - 1);
    for (size_t r = 0; r < runs.size(); ++r) m.runs[next[grainOfPiece[pieces.pieceOfRun[r]]]++] = runs[r];
  }

  std::vector<RowExtent> rows;
  std::vector<int32_t> sides;
  m.grains.reserve(grainCount);
  for (size_t g = 0; g < grainCount; ++g) {
    GrainMeasures grain = measureRuns(m.runsOf(g), labels, rows);
    grain.pieces = static_cast<int>(firstPieceOf[g + 1] - firstPieceOf[g]);
    for (size_t k = firstPieceOf[g]; k < firstPieceOf[g + 1]; ++k) {
      const PixelRun& first = runs[pieces.firstRun[pieceOrder[k]]];
      const TracedOutline outline = traceOuterOutline(labels, first.x0, first.y, sides);
      grain.perimeter += outline.perimeter;
      grain.filledArea += outline.enclosedPixels;
    }
    m.grains.push_back(grain);
  }
  return m;
}

}  // namespace core
