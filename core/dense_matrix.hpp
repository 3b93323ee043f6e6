#pragma once
// A small dense matrix of doubles, row after row. Its storage is reserved once for the
// largest shape it will take, so reshaping it afterwards never allocates.
#include <cstddef>
#include <vector>

namespace core {

class DenseMatrix {
 public:
  DenseMatrix() = default;
  DenseMatrix(int maxRows, int maxColumns) { values_.reserve(static_cast<size_t>(maxRows) * static_cast<size_t>(maxColumns)); }

  // Every entry 0.
  void reshape(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    values_.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), 0.0);
  }
  void copyFrom(const DenseMatrix& other) {
    rows_ = other.rows_;
    columns_ = other.columns_;
    values_.assign(other.values_.begin(), other.values_.end());
  }

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  double* row(int r) { return values_.data() + index(r, 0); }
  const double* row(int r) const { return values_.data() + index(r, 0); }
  double& operator()(int r, int c) { return values_[index(r, c)]; }
  double operator()(int r, int c) const { return values_[index(r, c)]; }

 private:
  size_t index(int r, int c) const { return static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c); }
  int rows_ = 0;
  int columns_ = 0;
  std::vector<double> values_;
};

}  // namespace core
