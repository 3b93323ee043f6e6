#pragma once
// "Import image...": segmented images of the sections of one sample, each shown with its
// grains outlined (counted green, left out red, the reason under the pointer) beside what
// decides them: how the image is read (a label image, or a mask and its values), its pixel
// size and unit (from the file where it has them), the edge rule, the minimum size, the
// measure and the data set the grains go into. A click drops or restores a grain, a
// rectangle sets the counting frame (or the measured region), and Import puts the counted
// grains of every image into the data set with its measured area and notes.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "app/image_import/image_import.hpp"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace ui {

class GrainView;

class ImageImportDialog : public QDialog {
  Q_OBJECT

 public:
  // import holds the images, loaded; dispatch runs a step as a window event (its failure is
  // shown and ends the step); options: those they were loaded with.
  ImageImportDialog(app::ImageImport& import, const app::ImageImportOptions& options,
                    std::function<void(const std::function<void()>&)> dispatch, QWidget* parent = nullptr);

  // The choices as the dialog shows them.
  app::ImageImportOptions options() const;
  // The image shown, from 0.
  int currentImage() const;
  GrainView* view() const { return grainView; }

 private:
  void showImage(int image);
  void showCounts();
  void addImages();
  void removeImage();
  void readAgain();
  void applyRules();
  void applyPixelSize();
  void toggleGrain(size_t grain);
  void setRegion(const core::PixelRect& region);
  void resetRegion();
  // Counts the image's grains again after a change of its choices.
  void reselect(size_t image);

  app::ImageImport& import_;
  app::ImageImportOptions options_;
  std::function<void(const std::function<void()>&)> dispatch_;
  std::vector<std::string> paths_;

  GrainView* grainView;
  QListWidget* imageList;
  QComboBox* readAs;
  QLineEdit* grainValue;
  QLineEdit* boundaryValue;
  QDoubleSpinBox* pixelSize;
  QLabel* pixelSizeSource;
  QComboBox* edgeRule;
  QSpinBox* minimumPixels;
  QComboBox* measure;
  QComboBox* dataSet;
  QLabel* counts;
  QPushButton* importButton;
};

}  // namespace ui
