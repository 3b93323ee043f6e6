#pragma once
// The crystals of one size class of the full-kernel correction: their reference size x
// lies in [a, b] with a number density proportional to exp(-lambda t), t = (x - a)/(b - a),
// a straight line on the classic plot (lambda = 0: uniform).

namespace core {

class ClassDensity {
 public:
  ClassDensity() = default;
  ClassDensity(double a, double b, double lambda);

  double lower() const { return a_; }
  double upper() const { return a_ + delta_; }
  double lambda() const { return lambda_; }
  // A class without positive width or above zero holds no crystals the model could cut.
  bool empty() const { return !(a_ > 0 && delta_ > 0); }

  double meanSize() const { return meanSize_; }  // E[x]
  double meanCube() const { return meanCube_; }  // E[x^3]

  // A crystal is cut in proportion to its size, so its sections come from x with the
  // weight x g(x). The share of them whose size x m lies at or above u, for one model
  // size m (sizes per unit x).
  double shareAtOrAbove(double u, double m) const;
  // sum plus the shares of the model sizes [first, last), added in their order: the same
  // number as adding shareAtOrAbove(u, m) of each in turn.
  double addSharesAtOrAbove(double u, const double* first, const double* last, double sum) const;

 private:
  double F(double t) const;  // a primitive of (a + delta t) exp(-lambda t)

  double a_ = 0;
  double delta_ = 0;
  double lambda_ = 0;
  double meanSize_ = 0;
  double meanCube_ = 0;
  double F1_ = 0;
  double inverseTotal_ = 0;  // 1 / (F(1) - F(0))
};

}  // namespace core
