#include "core/density_curve.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "core/parallel_for.hpp"

namespace core {

namespace {

// The density at x = 0.00 .. 1.20; what lies beyond 1 is folded back about 1.005, so
// that ratios near 1 are not under-weighted by the edge.
//
// A ratio r adds exp(-z_t^2 / 2), z_t = (t / 100 - r) / sigma, at each x = t / 100. From
// one x to the next that term changes by the factor exp(-z_t h - h^2 / 2), h = 0.01 / sigma,
// and that factor by exp(-h^2): three exponentials a ratio in place of one for each of
// the 121 points, the same curve to about 1e-14. The terms are followed outwards from
// the point nearest the ratio, where they are largest, so that a term too small for
// double precision is one that stays so.
//
// Each step of such a walk is two multiplications that wait on the step before. So the
// terms of many ratios are computed side by side into rows of their own, and the rows
// then added into the sums point by point in the ratios' order: every sum takes the same
// terms in the same order as when each ratio's walks add theirs before the next ratio's.
constexpr int CurvePoints = 121;  // x = 0.00 .. 1.20
static_assert(std::tuple_size_v<KernelSums> == CurvePoints);
// The sums of the points, and seven more that nothing reads, so that rows are added 16
// points at a time.
constexpr int SummedPoints = 128;
using PointSums = std::array<double, SummedPoints>;

constexpr int Chunk = 64;  // ratios whose rows are held at once
constexpr int Lanes = 8;   // ratios walking side by side

// A ratio's kernel: the point nearest the ratio, the term there, and the factors of the
// first step up and down from it.
struct Kernel {
  int peak;
  double top, up, down;
};

// The kernels of count ratios: the points and distances first, so that the exponentials
// need not wait on them.
void kernelsOf(const float* ratios, int count, double sigma, double h, Kernel* k) {
  std::array<double, Chunk> z;
  for (int i = 0; i < count; ++i) {
    const double r = ratios[i];
    k[i].peak = std::clamp(static_cast<int>(std::lround(r * 100)), 0, CurvePoints - 1);
    z[static_cast<size_t>(i)] = (k[i].peak / 100.0 - r) / sigma;
  }
  for (int i = 0; i < count; ++i) {
    const double zi = z[static_cast<size_t>(i)];
    k[i].top = std::exp(-0.5 * zi * zi);
    k[i].up = std::exp(-zi * h - 0.5 * h * h);
    k[i].down = std::exp(zi * h - 0.5 * h * h);
  }
}

// A kernel's walks one term at a time, each added to its point's sum until one is not
// above 0.
void addKernel(const Kernel& k, double step, PointSums& sum) {
  sum[static_cast<size_t>(k.peak)] += k.top;
  double term = k.top, factor = k.up;
  for (int t = k.peak + 1; t < CurvePoints && term > 0; ++t) {
    term *= factor;
    factor *= step;
    sum[static_cast<size_t>(t)] += term;
  }
  term = k.top;
  factor = k.down;
  for (int t = k.peak - 1; t >= 0 && term > 0; --t) {
    term *= factor;
    factor *= step;
    sum[static_cast<size_t>(t)] += term;
  }
}

// A kernel whose factors are numbers of at most 2 (step is at most 1): its terms are
// numbers too, below 2^122, and once one of them is 0 every later one is. Its walks need
// not stop where addKernel's do, as a 0 added to a sum leaves it as it is. The ratios on
// the curve give such kernels unless sigma is far below the points' spacing, where
// rounding can leave a factor far above 1; those, and ratios that are not numbers or lie
// far off the curve, are added by addKernel.
bool walksToZero(const Kernel& k) { return k.top <= 1 && k.up <= 2 && k.down <= 2; }

using Pair = double __attribute__((vector_size(16)));  // two ratios' terms

Pair loadPair(const double* at) {
  Pair values;
  std::memcpy(&values, at, sizeof values);
  return values;
}

void storePair(Pair values, double* at) { std::memcpy(at, &values, sizeof values); }

// A walk goes on as far as the longest of its companions, at most 121 points beyond its peak.
constexpr int Margin = 122;
constexpr int RowLength = Margin + CurvePoints + Margin - 1;

// The walks of Lanes kernels in one direction, `steps` steps or one more, each term written
// to its point in its kernel's row; at[i] is kernel i's peak in its row.
template <bool Up>
void walk(const std::array<const Kernel*, Lanes>& k, const std::array<double*, Lanes>& at, double step, int steps) {
  constexpr int Pairs = Lanes / 2;
  Pair term[Pairs], factor[Pairs];
  const Pair stepFactor = {step, step};
  for (int j = 0; j < Pairs; ++j) {
    const Kernel &a = *k[2 * j], &b = *k[2 * j + 1];
    term[j] = Pair{a.top, b.top};
    factor[j] = Up ? Pair{a.up, b.up} : Pair{a.down, b.down};
  }
  // Two steps at a time, so that a kernel's two terms go to its row in one store.
  for (int s = 1; s <= steps; s += 2) {
    for (int j = 0; j < Pairs; ++j) {
      const Pair first = term[j] * factor[j];
      factor[j] *= stepFactor;
      term[j] = first * factor[j];
      factor[j] *= stepFactor;
      if constexpr (Up) {
        storePair(__builtin_shufflevector(first, term[j], 0, 2), at[2 * j] + s);
        storePair(__builtin_shufflevector(first, term[j], 1, 3), at[2 * j + 1] + s);
      } else {
        storePair(__builtin_shufflevector(term[j], first, 0, 2), at[2 * j] - s - 1);
        storePair(__builtin_shufflevector(term[j], first, 1, 3), at[2 * j + 1] - s - 1);
      }
    }
  }
}

// The terms of up to Chunk kernels that walk to zero, each at every point.
class KernelRows {
 public:
  explicit KernelRows(size_t kernels) : rows_((std::min(kernels, static_cast<size_t>(Chunk)) + 1) * RowLength) {}

  // Adds the kernels k[0, count) into sum.
  void add(const Kernel* k, int count, double step, PointSums& sum);

 private:
  double* row(int i) { return rows_.data() + static_cast<size_t>(i) * RowLength + Margin; }

  std::vector<double> rows_;  // a row for each kernel, and one for the lanes no kernel fills
};

void KernelRows::add(const Kernel* k, int count, double step, PointSums& sum) {
  // The kernels walk side by side in the order of their peaks, so that each walk's
  // companions go about as far as it needs to. The lanes left over walk as the last
  // kernel does, into the spare row.
  std::array<int, CurvePoints + 1> first{};
  for (int i = 0; i < count; ++i) ++first[static_cast<size_t>(k[i].peak + 1)];
  for (size_t p = 1; p < first.size(); ++p) first[p] += first[p - 1];
  std::array<int, Chunk + Lanes> order;
  for (int i = 0; i < count; ++i) order[static_cast<size_t>(first[static_cast<size_t>(k[i].peak)]++)] = i;
  const int walkers = (count + Lanes - 1) / Lanes * Lanes;
  for (int i = count; i < walkers; ++i) order[static_cast<size_t>(i)] = order[static_cast<size_t>(count - 1)];
  for (int g = 0; g < walkers; g += Lanes) {
    std::array<const Kernel*, Lanes> lanes;
    std::array<double*, Lanes> at;
    for (int i = 0; i < Lanes; ++i) {
      const int kernel = order[static_cast<size_t>(g + i)];
      lanes[static_cast<size_t>(i)] = &k[kernel];
      at[static_cast<size_t>(i)] = row(g + i < count ? kernel : count) + k[kernel].peak;
      *at[static_cast<size_t>(i)] = k[kernel].top;
    }
    walk<true>(lanes, at, step, CurvePoints - 1 - lanes.front()->peak);
    walk<false>(lanes, at, step, lanes.back()->peak);
  }
  constexpr int Block = 8;  // pairs of points added at a time, each pair's sum one chain
  for (size_t t = 0; t < SummedPoints; t += 2 * Block) {
    Pair s[Block];
    for (int j = 0; j < Block; ++j) s[j] = loadPair(&sum[t + 2 * j]);
    for (int i = 0; i < count; ++i) {
      const double* terms = row(i) + t;
      for (int j = 0; j < Block; ++j) s[j] += loadPair(terms + 2 * j);
    }
    for (int j = 0; j < Block; ++j) storePair(s[j], &sum[t + 2 * j]);
  }
}

// The kernels of ratios [begin, end) added into sum, point by point, ratio by ratio.
void addKernels(const float* begin, const float* end, double sigma, PointSums& sum) {
  const double h = 0.01 / sigma;
  const double step = std::exp(-h * h);
  KernelRows rows(static_cast<size_t>(end - begin));
  std::array<Kernel, Chunk> k;
  for (const float* ratio = begin; ratio != end;) {
    const int count = static_cast<int>(std::min<std::ptrdiff_t>(Chunk, end - ratio));
    kernelsOf(ratio, count, sigma, h, k.data());
    if (std::all_of(k.begin(), k.begin() + count, walksToZero)) {
      rows.add(k.data(), count, step, sum);
    } else {
      for (int i = 0; i < count; ++i) addKernel(k[static_cast<size_t>(i)], step, sum);
    }
    ratio += count;
  }
}

}  // namespace

KernelSums kernelSums(const std::vector<float>& ratios, double sigma, int threads) {
  // Blocks of ratios summed on their own and then in order: the same sums whatever the
  // threads, and for up to one block of ratios (every sample of up to 65536 outlines) the
  // sums of one pass in the ratios' order.
  constexpr size_t Block = 65536;
  const size_t blocks = (ratios.size() + Block - 1) / Block;
  std::vector<PointSums> partial(blocks, PointSums{});
  parallelFor(static_cast<int>(blocks), threads, [&](int b) {
    const size_t first = static_cast<size_t>(b) * Block;
    addKernels(ratios.data() + first, ratios.data() + std::min(ratios.size(), first + Block), sigma,
               partial[static_cast<size_t>(b)]);
  });
  KernelSums sum{};
  for (const PointSums& p : partial)
    for (size_t t = 0; t < sum.size(); ++t) sum[t] += p[t];
  return sum;
}

LineSeries densityFromKernelSums(const KernelSums& sums, size_t ratios, double sigma) {
  std::array<double, 101> d{};
  const double scale = 0.398942 / (static_cast<double>(ratios) * sigma);
  for (int t = 0; t < CurvePoints; ++t) {
    const double f = scale * sums[static_cast<size_t>(t)];
    if (t <= 100) {
      d[static_cast<size_t>(t)] = f;
    } else {
      d[static_cast<size_t>(201 - t)] += f;
    }
  }
  LineSeries curve;
  for (int t = 0; t <= 100; ++t) curve.add(t / 100.0, d[static_cast<size_t>(t)]);
  return curve;
}

LineSeries kernelDensityCurve(const std::vector<float>& ratios, double sigma, int threads) {
  return densityFromKernelSums(kernelSums(ratios, sigma, threads), ratios.size(), sigma);
}

}  // namespace core
