/*
 * Shows the loaded images one at a time and changes them in place: the dialog holds the caller's
 * ImageImport by reference, so a region, a grain's choice by hand or a pixel size is in the import
 * as soon as it is made. Measure and data set wait in their lists until options() reads them. A
 * new reading loads the files again, a rule or a choice counts the grains again, and a pixel size
 * is just stored. List rows, paths_ and the import's images share one index, so adding and
 * removing must change all three together.
 */
#include "ui/image_import/image_import_dialog.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <charconv>

#include "ui/image_import/grain_view.hpp"
#include "ui/object_names.hpp"

namespace ui {

namespace {

// The pixel size's unit as the list shows it; a micrometre is the file's and the import's.
enum PixelUnit { Micrometre = 0, Millimetre = 1, UnknownSize = 2 };

// Takes the text as a whole number or not at all. " 255 " gives 255 after trimming, while "12a"
// stops at the letter, "-1" has a sign that an unsigned number cannot take and "4294967296" does
// not fit 32 bits, so these give nothing, as an empty field does.
std::optional<uint32_t> wholeNumber(const QString& text) {
  const std::string t = text.trimmed().toStdString();
  uint32_t v = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

}  // namespace

// The widgets get their first values before the signals are connected, so filling them applies
// nothing. The options must be those the images were loaded with, because options() passes their
// reading on until readAgain() has loaded with another one.
ImageImportDialog::ImageImportDialog(app::ImageImport& import, const app::ImageImportOptions& options,
                                     std::function<void(const std::function<void()>&)> dispatch, QWidget* parent)
    : QDialog(parent), import_(import), options_(options), dispatch_(std::move(dispatch)) {
  setWindowTitle("Import image");
  for (const app::LoadedImage& image : import_.images()) paths_.push_back(image.grains.path);

  grainView = named(new GrainView, "grainView");
  imageList = named(new QListWidget, "imageList");
  imageList->setMaximumHeight(90);
  auto* addButton = named(new QPushButton("Add image\u2026"), "addImageButton");
  auto* removeButton = named(new QPushButton("Remove"), "removeImageButton");
  readAs = named(new QComboBox, "readAs");
  readAs->addItems({"As its values say", "Label image", "Mask"});
  // The row is the value of app::ImageKind, here and in readAgain(), so the items must keep the
  // order of that enumeration.
  readAs->setCurrentIndex(static_cast<int>(options.reading.kind));
  grainValue = named(new QLineEdit, "grainValue");
  grainValue->setPlaceholderText("the value that is not 0");
  if (options.reading.grainValue) grainValue->setText(QString::number(*options.reading.grainValue));
  boundaryValue = named(new QLineEdit, "boundaryValue");
  boundaryValue->setPlaceholderText("none");
  if (options.reading.boundaryValue) boundaryValue->setText(QString::number(*options.reading.boundaryValue));
  pixelSize = named(new QDoubleSpinBox, "pixelSize");
  pixelSize->setDecimals(4);
  pixelSize->setRange(0.0001, 1e6);
  // This list is not a member: showImage() and applyPixelSize() find it by its object name, so a
  // new name has to be given there as well. Its items follow the order of PixelUnit.
  auto* pixelUnit = named(new QComboBox, "pixelUnit");
  pixelUnit->addItems({"\u00B5m", "mm", "px (size unknown)"});
  pixelSizeSource = named(new QLabel, "pixelSizeSource");
  edgeRule = named(new QComboBox, "edgeRule");
  edgeRule->addItems({"Unbiased counting frame", "Drop grains cut by the edge", "Keep all grains"});
  // The row is cast from core::EdgeRule here and back to it in options() and applyRules(), so a
  // new rule needs its item at the same position.
  edgeRule->setCurrentIndex(static_cast<int>(options.edge));
  minimumPixels = named(new QSpinBox, "minimumPixels");
  minimumPixels->setRange(0, 1000000);
  minimumPixels->setSuffix(" px");
  // The value comes after the range, since a spin box cuts a value to the range it has at that
  // moment, by default 0 to 99.
  minimumPixels->setValue(static_cast<int>(options.minimumPixels));
  measure = named(new QComboBox, "measure");
  measure->addItems({"Ellipse axes (ImageJ's Fit ellipse)", "Feret and minimum width", "Smallest rectangle",
                     "Equivalent circle diameter"});
  // The list is narrow: each measure says under the pointer what it takes.
  for (int k = 0; k < measure->count(); ++k) {
    // The row is cast to app::GrainMeasure, so the items above must stand in that order. The name
    // has to be non-empty, as its first letter is made a capital.
    QString taken = QString::fromStdString(app::measureName(static_cast<app::GrainMeasure>(k)));
    taken[0] = taken[0].toUpper();
    measure->setItemData(k, taken, Qt::ToolTipRole);
  }
  measure->setCurrentIndex(static_cast<int>(options.measure));
  dataSet = named(new QComboBox, "dataSet");
  dataSet->addItems({"Data set 1 (a new sample)", "Data set 2"});
  // Data sets count from 1 and rows from 0: data set 2 is row 1, and options() adds the 1 again.
  dataSet->setCurrentIndex(options.dataSet - 1);
  auto* wholeImage = named(new QPushButton("Whole image"), "wholeImageButton");
  counts = named(new QLabel, "counts");
  counts->setWordWrap(true);
  auto* hint = new QLabel(
      "Click a grain to drop or restore it; drag a rectangle to set the counting frame (or the measured region); "
      "drag with the right button to move, turn the wheel to zoom, double-click to see it all.");
  hint->setWordWrap(true);
  hint->setStyleSheet("color: gray;");

  auto* imageButtons = new QHBoxLayout;
  imageButtons->addWidget(addButton);
  imageButtons->addWidget(removeButton);
  auto* pixelRow = new QHBoxLayout;
  pixelRow->addWidget(pixelSize, 1);
  pixelRow->addWidget(pixelUnit);
  auto* form = new QFormLayout;
  form->addRow("Read as", readAs);
  form->addRow("Grain value", grainValue);
  form->addRow("Boundary value", boundaryValue);
  form->addRow("Pixel size", pixelRow);
  form->addRow("", pixelSizeSource);
  form->addRow("Edge rule", edgeRule);
  form->addRow("Minimum size", minimumPixels);
  form->addRow("Measure", measure);
  form->addRow("Into", dataSet);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
  importButton = named(buttons->addButton("Import", QDialogButtonBox::AcceptRole), "importButton");

  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel("Images (sections of one sample)"));
  side->addWidget(imageList);
  side->addLayout(imageButtons);
  side->addLayout(form);
  side->addWidget(wholeImage);
  side->addWidget(counts);
  side->addStretch(1);
  side->addWidget(hint);
  side->addWidget(buttons);
  auto* sideWidget = new QWidget;
  sideWidget->setLayout(side);
  sideWidget->setFixedWidth(320);
  // Setting this layout on the dialog makes it the parent of the widgets in it, which were created
  // without one and are deleted with it.
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(grainView, 1);
  layout->addWidget(sideWidget);
  resize(980, 640);

  connect(imageList, &QListWidget::currentRowChanged, this, &ImageImportDialog::showImage);
  connect(addButton, &QPushButton::clicked, this, &ImageImportDialog::addImages);
  connect(removeButton, &QPushButton::clicked, this, &ImageImportDialog::removeImage);
  // The signal activated comes from the user's choice alone, not from setCurrentIndex(), so
  // nothing is loaded when code sets the row. The same holds for the unit, which showImage() sets
  // for each image.
  connect(readAs, &QComboBox::activated, this, &ImageImportDialog::readAgain);
  // The signal editingFinished also comes when the field merely loses the focus. The modified mark
  // limits reading the files again to a text the user has edited, and clearing it keeps the next
  // loss of focus from loading once more.
  connect(grainValue, &QLineEdit::editingFinished, this, [this] {
    if (grainValue->isModified()) readAgain();
    grainValue->setModified(false);
  });
  connect(boundaryValue, &QLineEdit::editingFinished, this, [this] {
    if (boundaryValue->isModified()) readAgain();
    boundaryValue->setModified(false);
  });
  connect(pixelSize, &QDoubleSpinBox::editingFinished, this, &ImageImportDialog::applyPixelSize);
  // The number stays and takes the new unit: 2 typed as micrometres becomes 2 mm, stored as 2000.
  connect(pixelUnit, &QComboBox::activated, this, [this, pixelUnit](int unit) {
    pixelSize->setEnabled(unit != UnknownSize);
    applyPixelSize();
  });
  connect(edgeRule, &QComboBox::activated, this, &ImageImportDialog::applyRules);
  connect(minimumPixels, &QSpinBox::editingFinished, this, &ImageImportDialog::applyRules);
  connect(wholeImage, &QPushButton::clicked, this, &ImageImportDialog::resetRegion);
  connect(grainView, &GrainView::grainClicked, this, &ImageImportDialog::toggleGrain);
  connect(grainView, &GrainView::regionDrawn, this, &ImageImportDialog::setRegion);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The rows are added in the order of paths_, and choosing the first one calls showImage()
  // through the connection made above.
  for (const std::string& path : paths_) imageList->addItem(QFileInfo(QString::fromStdString(path)).fileName());
  imageList->setCurrentRow(0);
}

// Starts from options_ so that the reading is the last one that loaded, not what the reading
// fields say at the moment. The pixel sizes come from the images, one for each in their order, so
// typed sizes are passed on too.
app::ImageImportOptions ImageImportDialog::options() const {
  app::ImageImportOptions o = options_;
  o.edge = static_cast<core::EdgeRule>(edgeRule->currentIndex());
  o.minimumPixels = minimumPixels->value();
  o.measure = static_cast<app::GrainMeasure>(measure->currentIndex());
  o.dataSet = dataSet->currentIndex() + 1;
  o.pixelSizes.clear();
  for (const app::LoadedImage& image : import_.images()) o.pixelSizes.push_back(image.pixelSize);
  return o;
}

int ImageImportDialog::currentImage() const { return imageList->currentRow(); }

void ImageImportDialog::showImage(int image) {
  auto& images = import_.images();
  // Row -1 means that no image is chosen. The view must then let go of its pointer, since it does
  // not own the image.
  if (image < 0 || image >= static_cast<int>(images.size())) {
    grainView->showImage(nullptr);
    return;
  }
  const app::LoadedImage& i = images[static_cast<size_t>(image)];
  grainView->showImage(&i);
  auto* unit = namedChild<QComboBox>(this, "pixelUnit");
  const bool known = i.pixelSize > 0;
  unit->setCurrentIndex(known ? (i.pixelSize >= 1000 ? Millimetre : Micrometre) : UnknownSize);
  pixelSize->setEnabled(known);
  // An unknown size shows 1 in the disabled field, because the spin box's range does not reach
  // down to 0.
  pixelSize->setValue(known ? (i.pixelSize >= 1000 ? i.pixelSize / 1000 : i.pixelSize) : 1);
  pixelSizeSource->setText(i.pixelSizeFromFile ? "from the file"
                           : known             ? "as typed"
                                               : "the file gives none: lengths in px");
  showCounts();
}

// Writes the counts of the chosen image and has the view draw its selection again, so it must run
// after the selection was made anew.
void ImageImportDialog::showCounts() {
  const int k = currentImage();
  if (k < 0) return counts->clear();
  const app::LoadedImage& i = import_.images()[static_cast<size_t>(k)];
  const core::PixelRect& r = i.selection.measuredRegion;
  const std::string dropped = app::droppedText(i.selection, i.choices.minimumPixels);
  const QString doubt =
      i.grains.readingDoubt.empty() ? QString() : QString::fromStdString(i.grains.readingDoubt) + ".\n";
  // The doubt is put in front after the numbers are filled in, and the reasons go in with the last
  // arg(), so a percent sign in either is not taken for a place to fill. Width and height are
  // plain differences: a region from 10 to 110 is 100 px wide.
  counts->setText(doubt + QString("%1 grains counted over %2 x %3 px%4")
                              .arg(i.selection.counted)
                              .arg(r.right - r.left)
                              .arg(r.bottom - r.top)
                              .arg(dropped.empty() ? QString(".")
                                                   : QString("; left out: %1.").arg(QString::fromStdString(dropped))));
  grainView->showSelection();
}

// The step captures by reference and its result is read in the next statement, so dispatch_ has to
// run it before returning. The counts shown are those of the chosen image, which is the one both
// callers pass.
void ImageImportDialog::reselect(size_t image) {
  dispatch_([&] { import_.reselect(image); });
  showCounts();
}

// Opens the file dialog in the folder of the first image, which needs paths_ to be non-empty;
// removeImage() keeps the last image for that. The new files are read as the present ones were.
void ImageImportDialog::addImages() {
  const QStringList chosen =
      QFileDialog::getOpenFileNames(this, "Add image", QFileInfo(QString::fromStdString(paths_.front())).path(),
                                    "Segmented images (*.tif *.tiff *.png);;All files (*)");
  std::vector<std::string> added;
  for (const QString& path : chosen) added.push_back(path.toStdString());
  if (added.empty()) return;
  app::ImageImportOptions o = options();
  o.pixelSizes.clear();  // each file's own
  bool ok = false;
  dispatch_([&] { ok = import_.add(added, o); });
  // The flag stays false when the step fails or is ended early, and then neither paths_ nor the
  // list grows, so they still match the images.
  if (!ok) return;
  for (const std::string& path : added) {
    paths_.push_back(path);
    imageList->addItem(QFileInfo(QString::fromStdString(path)).fileName());
  }
  imageList->setCurrentRow(static_cast<int>(paths_.size()) - 1);
}

void ImageImportDialog::removeImage() {
  const int k = currentImage();
  if (k < 0 || paths_.size() <= 1) return;
  // The view points into the vector of images, and erasing moves or destroys what it points to, so
  // it lets go first.
  grainView->showImage(nullptr);
  import_.images().erase(import_.images().begin() + k);
  paths_.erase(paths_.begin() + k);
  delete imageList->takeItem(k);
  imageList->setCurrentRow(std::min(k, static_cast<int>(paths_.size()) - 1));
}

// Loads all the files again with the reading in the fields. The sizes from options() go along, so
// a pixel size typed earlier is not lost.
void ImageImportDialog::readAgain() {
  app::ImageImportOptions o = options();
  o.reading.kind = static_cast<app::ImageKind>(readAs->currentIndex());
  o.reading.grainValue = wholeNumber(grainValue->text());
  o.reading.boundaryValue = wholeNumber(boundaryValue->text());
  // A typed grain value makes sense for a mask alone, so it overrides the list: "Label image" with
  // 255 as the grain value is loaded as a mask.
  if (o.reading.grainValue) o.reading.kind = app::ImageKind::Mask;
  const int shown = currentImage();
  // Loading receives both typed sizes and those from the files as given sizes, so the marks
  // telling them apart are saved here and put back by index afterwards.
  std::vector<bool> fromFile;
  for (const app::LoadedImage& image : import_.images()) fromFile.push_back(image.pixelSizeFromFile);
  grainView->showImage(nullptr);
  bool ok = false;
  dispatch_([&] { ok = import_.load(paths_, o); });
  if (ok) {
    // Kept only after a successful load, so that images added later are not read in a way that has
    // just failed.
    options_.reading = o.reading;
    for (size_t k = 0; k < fromFile.size(); ++k) import_.images()[k].pixelSizeFromFile = fromFile[k];
  }
  // Runs after a failure as well, since the view was emptied before loading.
  showImage(shown);
}

// The edge rule and the minimum size hold for all images, unlike the region and the choices by
// hand, which belong to one image and are left as they are here.
void ImageImportDialog::applyRules() {
  for (size_t k = 0; k < import_.images().size(); ++k) {
    app::LoadedImage& i = import_.images()[k];
    i.choices.edge = static_cast<core::EdgeRule>(edgeRule->currentIndex());
    i.choices.minimumPixels = minimumPixels->value();
    dispatch_([&] { import_.reselect(k); });
  }
  showCounts();
}

// Stores the size for the chosen image alone. No new count follows, because the region and the
// minimum size are in pixels; the size reaches the import through options().
void ImageImportDialog::applyPixelSize() {
  const int k = currentImage();
  if (k < 0) return;
  app::LoadedImage& i = import_.images()[static_cast<size_t>(k)];
  const int unit = namedChild<QComboBox>(this, "pixelUnit")->currentIndex();
  // Brings the typed number to micrometres: 0.5 with mm gives 500, and an unknown size gives 0
  // whatever the disabled field shows.
  const double typed = unit == UnknownSize ? 0 : pixelSize->value() * (unit == Millimetre ? 1000 : 1);
  if (typed == i.pixelSize) return;
  i.pixelSize = typed;
  i.pixelSizeFromFile = false;
  pixelSizeSource->setText(typed > 0 ? "as typed" : "lengths in px");
}

// The first click stores the opposite of the present verdict, so a counted grain gets false; the
// next click removes that entry, and the rules decide again, even if they have changed in between.
// An image must be chosen, as the row is used unchecked.
void ImageImportDialog::toggleGrain(size_t grain) {
  const int k = currentImage();
  app::LoadedImage& i = import_.images()[static_cast<size_t>(k)];
  // The view speaks of a grain by its index, but the choice is stored under the grain's label in
  // the image.
  const uint32_t label = i.grains.grains.grains[grain].label;
  const auto chosen = i.choices.byHand.find(label);
  if (chosen != i.choices.byHand.end())
    i.choices.byHand.erase(chosen);  // back to the rules
  else
    i.choices.byHand[label] = !i.selection.counts(grain);
  reselect(static_cast<size_t>(k));
}

// The region goes to the chosen image alone; other sections keep theirs.
void ImageImportDialog::setRegion(const core::PixelRect& region) {
  const int k = currentImage();
  if (k < 0) return;
  import_.images()[static_cast<size_t>(k)].choices.region = region;
  reselect(static_cast<size_t>(k));
}

// An unset region stands for the whole image, so the rectangle is removed rather than set to the
// image's size.
void ImageImportDialog::resetRegion() {
  const int k = currentImage();
  if (k < 0) return;
  import_.images()[static_cast<size_t>(k)].choices.region.reset();
  reselect(static_cast<size_t>(k));
}

}  // namespace ui
