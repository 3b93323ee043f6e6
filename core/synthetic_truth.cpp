// The known crystal size distribution of a synthetic rock.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/number_text.hpp"
#include "core/synthetic_rock.hpp"

namespace core {

namespace {


// Evaluates the exact size distribution a rock description implies, in closed form and without
// drawing a crystal. Each quantity branches on the size law: the one-size law reduces to a test or
// a product, while the exponential law is integrated analytically. For number and volume over an
// interval, the bounds are first clamped to the cut-off, then the integral's upper tail at one
// bound is subtracted from that at the other. Nothing is stored between calls, so their order is
// free.
bool exponential(const SyntheticRockSpec& recipe) { return recipe.law == SizeLaw::Exponential; }

// Volume of a crystal of size L, divided by L^3.
double volumePerCubedSize(const SyntheticRockSpec& recipe) {
  // Dimensions 1 : 2 : 4 give 2 / 16 = 0.125, so a block of size 4 has volume 0.125 * 64 = 8.
  const double shape = static_cast<double>(recipe.S) * recipe.I / (static_cast<double>(recipe.L) * recipe.L);
  return recipe.form == CrystalForm::Block ? shape : std::numbers::pi / 6 * shape;
}

// The integral of x^3 exp(-x) from x to infinity.
double upperCubicMoment(double x) {
  // An infinite x would otherwise multiply 0 by infinity and give NaN.
  if (std::isinf(x)) return 0;
  return std::exp(-x) * (((x + 3) * x + 6) * x + 6);
}

// The part of [lower, upper) that holds crystals of the exponential law.
bool clampToLaw(const SyntheticRockSpec& recipe, double& lower, double& upper) {
  // With minimumSize 2, [0, 1) becomes [2, 2) and is reported empty, while [0, 5) becomes [2, 5).
  lower = std::max(lower, recipe.minimumSize);
  upper = std::max(upper, recipe.minimumSize);
  return upper > lower;
}

// Half-open, so adjoining intervals count a size on their shared bound once.
bool holdsOneSize(const SyntheticRockSpec& recipe, double lower, double upper) {
  return lower <= recipe.oneSize && recipe.oneSize < upper;
}

}  // namespace

double truePopulationDensity(const SyntheticRockSpec& recipe, double size) {
  if (!exponential(recipe) || size < recipe.minimumSize) return 0;
  return recipe.numberPerVolume / recipe.characteristicLength * std::exp(-size / recipe.characteristicLength);
}

double trueLnPopulationDensity(const SyntheticRockSpec& recipe, double size) {
  if (!exponential(recipe) || size < recipe.minimumSize) return -std::numeric_limits<double>::infinity();
  // Taken term by term, the logarithm stays finite at sizes where the exponential itself would
  // underflow to 0.
  return std::log(recipe.numberPerVolume / recipe.characteristicLength) - size / recipe.characteristicLength;
}

double trueNumberPerVolume(const SyntheticRockSpec& recipe, double lower, double upper) {
  if (!exponential(recipe)) return holdsOneSize(recipe, lower, upper) ? recipe.numberPerVolume : 0;
  if (!clampToLaw(recipe, lower, upper)) return 0;
  const double C = recipe.characteristicLength;
  return recipe.numberPerVolume * (std::exp(-lower / C) - std::exp(-upper / C));
}

double trueVolumeFraction(const SyntheticRockSpec& recipe, double lower, double upper) {
  const double k = volumePerCubedSize(recipe);
  if (!exponential(recipe))
    return holdsOneSize(recipe, lower, upper) ? k * std::pow(recipe.oneSize, 3) * recipe.numberPerVolume : 0;
  if (!clampToLaw(recipe, lower, upper)) return 0;
  const double C = recipe.characteristicLength;
  // Substituting x = L / C in the integral of L^3 n(L) brings out the factor C^3.
  return k * recipe.numberPerVolume * C * C * C * (upperCubicMoment(lower / C) - upperCubicMoment(upper / C));
}

double trueTotalSize(const SyntheticRockSpec& recipe) {
  if (!exponential(recipe)) return recipe.numberPerVolume * recipe.oneSize;
  const double C = recipe.characteristicLength, m = recipe.minimumSize;
  // Number of crystals times their mean size: cut off at m = 1 with C = 2, the mean is 3.
  return recipe.numberPerVolume * std::exp(-m / C) * (m + C);
}

std::string describeSyntheticRock(const SyntheticRockSpec& recipe) {
  auto number = [](double v) { return formatGeneral(v, 6); };
  std::string text = "Synthetic rock: ";
  text += recipe.form == CrystalForm::Block ? "blocks " : "ellipsoids ";
  text += number(recipe.S) + " : " + number(recipe.I) + " : " + number(recipe.L);
  if (exponential(recipe)) {
    text += ", n(L) = N_V/C exp(-L/C) with N_V = " + number(recipe.numberPerVolume) +
            ", C = " + number(recipe.characteristicLength) + ", L >= " + number(recipe.minimumSize);
  } else {
    text += ", N_V = " + number(recipe.numberPerVolume) + " all of L = " + number(recipe.oneSize);
  }
  const CrystalFabric& f = recipe.fabric;
  if (f.foliation) text += ", foliation parallel to the section (spread " + number(f.foliationSpread) + " deg)";
  if (f.lineation) text += ", lineation along X (spread " + number(f.lineationSpread) + " deg)";
  // Foliation and lineation may both be named above; this stands only when neither is set.
  if (!f.foliation && !f.lineation) text += ", random orientation";
  return text;
}

}  // namespace core
