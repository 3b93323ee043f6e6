#include "core/section_geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace core {

namespace {

// A direction component of exactly 0 becomes 1e-7 as single precision stores it, so
// that the plane's intersections with the block edges never divide by zero.
constexpr float ZeroComponent = 1.0000000116860974e-07f;
// The quarter turn of the rotation into the plane, 1.5708 rather than pi/2.
constexpr double QuarterTurn = 1.5708;
constexpr double Pi = 3.141592653589793;
constexpr int RectangleTurns = 18;  // 0 to 85 degrees in steps of 5

struct RectangleOrientations {
  std::array<float, RectangleTurns> cosine{};
  std::array<float, RectangleTurns> sine{};
};

const RectangleOrientations& rectangleOrientations() {
  static const RectangleOrientations table = [] {
    RectangleOrientations t;
    for (size_t k = 0; k < RectangleTurns; ++k) {
      t.cosine[k] = static_cast<float>(std::cos(static_cast<double>(k) * Pi / 36));
      t.sine[k] = static_cast<float>(std::sin(static_cast<double>(k) * Pi / 36));
    }
    return t;
  }();
  return table;
}

// The 12 block edges in the order their corners are collected: the signs of the two
// fixed coordinates (x, y, z), 0 marking the free one.
constexpr int EDGES[12][3] = {{-1, 1, 0}, {1, 1, 0},   {0, 1, 1},  {0, 1, -1},  {-1, -1, 0}, {1, -1, 0},
                              {0, -1, 1}, {0, -1, -1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, 1},   {1, 0, -1}};

// A plane section of a block has at most 6 corners; the seventh place takes the
// candidate being tested.
constexpr int MaxCorners = 6;
using Point3 = std::array<float, 3>;
using Vector3 = std::array<double, 3>;

struct PlaneCorner {
  float x = 0;
  float y = 0;
  float angle = 0;  // about the centre of the section, for the ordering
};

// The extents of the corners along u = c.x - s.y and v = s.x + c.y.
void extents(const PlaneCorner* corners, int count, float c, float s, float& du, float& dv) {
  float uLow = std::numeric_limits<float>::max(), vLow = uLow;
  float uHigh = std::numeric_limits<float>::lowest(), vHigh = uHigh;
  for (int k = 0; k < count; ++k) {
    const float u = c * corners[k].x - s * corners[k].y;
    const float v = s * corners[k].x + c * corners[k].y;
    uLow = std::min(uLow, u);
    uHigh = std::max(uHigh, u);
    vLow = std::min(vLow, v);
    vHigh = std::max(vHigh, v);
  }
  du = uHigh - uLow;
  dv = vHigh - vLow;
}

}  // namespace

SectionMeasures sectionOfBlock(float S, float I, float L, float x, float y, float z, float d,
                               RectangleSearch rectangle) {
  SectionMeasures m;
  const float length = std::sqrt(x * x + y * y + z * z);
  if (!(length > 0)) return m;  // no direction, no plane
  float n[3] = {x / length, y / length, z / length};
  for (float& component : n)
    if (component == 0) component = ZeroComponent;
  const float norm = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  const float p = d / 2;
  const float half[3] = {L / 2, I / 2, S / 2};

  std::array<Point3, MaxCorners + 1> corners{};
  int count = 0;
  for (const auto& edge : EDGES) {
    Point3& corner = corners[static_cast<size_t>(count)];
    int free = 0;
    float rest = p;
    for (int k = 0; k < 3; ++k) {
      if (edge[k] == 0) {
        free = k;
        continue;
      }
      corner[static_cast<size_t>(k)] = static_cast<float>(edge[k]) * half[k];
      rest -= n[k] * corner[static_cast<size_t>(k)];
    }
    const float along = rest / n[free];
    corner[static_cast<size_t>(free)] = along;
    if (-half[free] < along && along < half[free] && count < MaxCorners) ++count;
  }
  if (count < 3) return m;

  // The spread of n.c over the 8 block corners.
  m.caliper = (std::fabs(n[0]) * L + std::fabs(n[1]) * I + std::fabs(n[2]) * S) / norm;

  // Turn the plane normal onto the third axis; the first two are the in-plane coordinates.
  const double a = std::atan(static_cast<double>(n[0]) / static_cast<double>(n[1]));
  const double b = std::atan(static_cast<double>(n[1]) / (std::cos(a) * static_cast<double>(n[2])));
  const double cosA = std::cos(a), cosA1 = std::cos(a + QuarterTurn), cosA2 = std::cos(QuarterTurn - a);
  const double cosB = std::cos(b), cosB1 = std::cos(b + QuarterTurn);
  std::array<PlaneCorner, MaxCorners> plane{};
  float cx = 0, cy = 0;
  for (int k = 0; k < count; ++k) {
    const Point3& c = corners[static_cast<size_t>(k)];
    const double t = c[0] * cosA2 + c[1] * cosA;
    PlaneCorner& q = plane[static_cast<size_t>(k)];
    q.x = static_cast<float>(c[0] * cosA + c[1] * cosA1);
    q.y = static_cast<float>(t * cosB + c[2] * cosB1);
    cx += q.x;
    cy += q.y;
  }
  cx /= static_cast<float>(count);
  cy /= static_cast<float>(count);
  for (int k = 0; k < count; ++k) {
    PlaneCorner& q = plane[static_cast<size_t>(k)];
    q.angle = static_cast<float>(std::atan2(q.y - cy, q.x - cx) + Pi);
  }
  // Stable ordering by ascending angle: neighbours swap only when strictly out of order.
  for (int k = 1; k < count; ++k)
    for (int j = k; j > 0 && plane[static_cast<size_t>(j)].angle < plane[static_cast<size_t>(j - 1)].angle; --j)
      std::swap(plane[static_cast<size_t>(j)], plane[static_cast<size_t>(j - 1)]);

  for (int k = 0; k < count; ++k) {
    const PlaneCorner& q = plane[static_cast<size_t>(k)];
    const PlaneCorner& next = plane[static_cast<size_t>((k + 1) % count)];
    m.area += (q.x - next.x) / 2 * (q.y + next.y);
    for (int j = k + 1; j < count; ++j) {
      const PlaneCorner& other = plane[static_cast<size_t>(j)];
      m.maximumLength = std::max(m.maximumLength, std::hypot(q.x - other.x, q.y - other.y));
    }
  }

  float bestArea = 0, bestU = 0, bestV = 0;
  bool found = false;
  auto keepSmallest = [&](float c, float s) {
    float du = 0, dv = 0;
    extents(plane.data(), count, c, s, du, dv);
    if (!found || du * dv < bestArea) {
      found = true;
      bestArea = du * dv;
      bestU = du;
      bestV = dv;
    }
  };
  if (rectangle == RectangleSearch::Exact) {
    // Turned so that the edge from corner k to the next lies along u.
    for (int k = 0; k < count; ++k) {
      const PlaneCorner& q = plane[static_cast<size_t>(k)];
      const PlaneCorner& next = plane[static_cast<size_t>((k + 1) % count)];
      const float ex = next.x - q.x, ey = next.y - q.y, edge = std::hypot(ex, ey);
      if (edge > 0) keepSmallest(ex / edge, -ey / edge);
    }
  } else {
    const RectangleOrientations& orientations = rectangleOrientations();
    for (size_t t = 0; t < RectangleTurns; ++t) keepSmallest(orientations.cosine[t], orientations.sine[t]);
  }
  m.length = std::max(bestU, bestV);
  m.width = std::min(bestU, bestV);
  return m;
}

SectionMeasures sectionOfEllipsoid(float S, float I, float L, float x, float y, float z, float d) {
  SectionMeasures m;
  const double X = x, Y = y, Z = z;
  const double w = std::sqrt(X * X + Y * Y + Z * Z);
  if (!(w > 0)) return m;
  const Vector3 n = {X / w, Y / w, Z / w};
  // An orthonormal basis of the plane; along y any pair in the x-z plane will do.
  const double h = std::sqrt(X * X + Z * Z);
  const Vector3 e1 = h > 0 ? Vector3{Z / h, 0, -X / h} : Vector3{1, 0, 0};
  const Vector3 e2 = h > 0 ? Vector3{-X * Y / (h * w), h / w, -Y * Z / (h * w)} : Vector3{0, 0, 1};
  const double D[3] = {1 / (double(L) * L), 1 / (double(I) * I), 1 / (double(S) * S)};
  auto form = [&D](const Vector3& u, const Vector3& v) {
    return D[0] * u[0] * v[0] + D[1] * u[1] * v[1] + D[2] * u[2] * v[2];
  };
  const double a11 = form(e1, e1), a12 = form(e1, e2), a22 = form(e2, e2);

  // Principal axes of the section conic.
  const double phi = (a12 == 0 && a11 == a22) ? 0.0 : 0.5 * std::atan2(2 * a12, a11 - a22);
  const double c = std::cos(phi), s = std::sin(phi);
  const double lambda1 = a11 * c * c + 2 * a12 * c * s + a22 * s * s;
  const double lambda2 = a11 * s * s - 2 * a12 * c * s + a22 * c * c;
  // The linear terms grow with the plane distance t; completing the squares leaves
  // lambda1 u^2 + lambda2 v^2 = K(t) = 1 - t^2 (n'Dn - q1^2/lambda1 - q2^2/lambda2).
  const double p1 = form(e1, n), p2 = form(e2, n);
  const double q1 = p1 * c + p2 * s, q2 = -p1 * s + p2 * c;
  const double gamma = form(n, n) - q1 * q1 / lambda1 - q2 * q2 / lambda2;
  auto K = [gamma](double t) { return 1 - t * t * gamma; };

  const double k = K(d);
  const bool cuts = k > 0;
  if (cuts) {
    const double first = std::sqrt(k / lambda1), second = std::sqrt(k / lambda2);
    const double major = std::max(first, second), minor = std::min(first, second);
    m.length = static_cast<float>(major);
    m.width = static_cast<float>(minor);
    m.area = static_cast<float>(Pi / 4 * major * minor);
  }

  double g = cuts ? d : 0.0;
  double caliper = (L + g) / 2;
  double step = 0;
  do {
    const bool inside = K(caliper) > 0;
    step = std::fabs(g - caliper) / 2;
    g = caliper;
    caliper = inside ? caliper + step : caliper - step;
  } while (step >= 0.01);
  m.caliper = static_cast<float>(caliper);
  return m;
}

}  // namespace core
