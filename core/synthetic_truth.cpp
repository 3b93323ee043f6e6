// The known crystal size distribution of a synthetic rock.
#include <algorithm>
#include <cmath>

#include "core/number_text.hpp"
#include "core/synthetic_rock.hpp"

namespace core {

namespace {

constexpr double PI = 3.141592653589793;

bool exponential(const SyntheticRockSpec& spec) { return spec.law == SizeLaw::Exponential; }

// Volume of a crystal of size L, divided by L^3.
double volumePerCubedSize(const SyntheticRockSpec& spec) {
  const double shape = static_cast<double>(spec.S) * spec.I / (static_cast<double>(spec.L) * spec.L);
  return spec.form == CrystalForm::Block ? shape : PI / 6 * shape;
}

// The integral of x^3 exp(-x) from x to infinity.
double upperCubicMoment(double x) {
  if (std::isinf(x)) return 0;
  return std::exp(-x) * (((x + 3) * x + 6) * x + 6);
}

// The part of [lower, upper) that holds crystals of the exponential law.
bool clampToLaw(const SyntheticRockSpec& spec, double& lower, double& upper) {
  lower = std::max(lower, spec.minimumSize);
  upper = std::max(upper, spec.minimumSize);
  return upper > lower;
}

bool holdsOneSize(const SyntheticRockSpec& spec, double lower, double upper) {
  return lower <= spec.oneSize && spec.oneSize < upper;
}

}  // namespace

double truePopulationDensity(const SyntheticRockSpec& spec, double size) {
  if (!exponential(spec) || size < spec.minimumSize) return 0;
  return spec.numberPerVolume / spec.characteristicLength * std::exp(-size / spec.characteristicLength);
}

double trueLnPopulationDensity(const SyntheticRockSpec& spec, double size) {
  if (!exponential(spec) || size < spec.minimumSize) return -std::numeric_limits<double>::infinity();
  return std::log(spec.numberPerVolume / spec.characteristicLength) - size / spec.characteristicLength;
}

double trueNumberPerVolume(const SyntheticRockSpec& spec, double lower, double upper) {
  if (!exponential(spec)) return holdsOneSize(spec, lower, upper) ? spec.numberPerVolume : 0;
  if (!clampToLaw(spec, lower, upper)) return 0;
  const double C = spec.characteristicLength;
  return spec.numberPerVolume * (std::exp(-lower / C) - std::exp(-upper / C));
}

double trueVolumeFraction(const SyntheticRockSpec& spec, double lower, double upper) {
  const double k = volumePerCubedSize(spec);
  if (!exponential(spec))
    return holdsOneSize(spec, lower, upper) ? k * std::pow(spec.oneSize, 3) * spec.numberPerVolume : 0;
  if (!clampToLaw(spec, lower, upper)) return 0;
  const double C = spec.characteristicLength;
  return k * spec.numberPerVolume * C * C * C * (upperCubicMoment(lower / C) - upperCubicMoment(upper / C));
}

double trueTotalSize(const SyntheticRockSpec& spec) {
  if (!exponential(spec)) return spec.numberPerVolume * spec.oneSize;
  const double C = spec.characteristicLength, m = spec.minimumSize;
  return spec.numberPerVolume * std::exp(-m / C) * (m + C);
}

std::string describeSyntheticRock(const SyntheticRockSpec& spec) {
  auto number = [](double v) { return formatGeneral(v, 6); };
  std::string text = "Synthetic rock: ";
  text += spec.form == CrystalForm::Block ? "blocks " : "ellipsoids ";
  text += number(spec.S) + " : " + number(spec.I) + " : " + number(spec.L);
  if (exponential(spec)) {
    text += ", n(L) = N_V/C exp(-L/C) with N_V = " + number(spec.numberPerVolume) +
            ", C = " + number(spec.characteristicLength) + ", L >= " + number(spec.minimumSize);
  } else {
    text += ", N_V = " + number(spec.numberPerVolume) + " all of L = " + number(spec.oneSize);
  }
  const CrystalFabric& f = spec.fabric;
  if (f.foliation) text += ", foliation parallel to the section (spread " + number(f.foliationSpread) + " deg)";
  if (f.lineation) text += ", lineation along X (spread " + number(f.lineationSpread) + " deg)";
  if (!f.foliation && !f.lineation) text += ", random orientation";
  return text;
}

}  // namespace core
