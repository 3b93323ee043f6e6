// Results tables into data sets: the angle and axis conversions checked on drawn ellipses,
// the units, the columns and measurement types, sections side by side, the minimum size,
// the refusals, the window's import and the remembered choices.
#include "app/table_import.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "app/import_choices.hpp"
#include "app/scripted_host.hpp"
#include "app/workbench.hpp"
#include "core/number_text.hpp"
#include "core/outline_measures.hpp"
#include "files/sample_fixtures.hpp"
#include "files/sample_writer.hpp"
#include "files/table_fixtures.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr double Pi = 3.141592653589793;

// A table that can't be read is recorded as a failure without ending the test. The name t.csv is
// the one the refusal messages quote.
files::ResultTable table(const std::string& bytes) {
  files::ResultTable t;
  const core::Status status = files::readResultTable(bytes, "t.csv", t);
  EXPECT_TRUE(status.ok()) << status.message();
  return t;
}

// Imports the tables in the order given, which is also the order of the sections. A refusal fails
// the test and gives back an empty data set. The kept type stands for the measurement type the
// sample already has, and nullopt for none.
app::ImportedDataSet import(const std::vector<std::pair<std::string, std::string>>& tables,
                            const app::TableImportOptions& options,
                            std::optional<core::MeasurementType> kept = core::MeasurementType::BoxLength) {
  std::vector<app::NamedTable> named;
  for (const auto& [name, bytes] : tables) named.push_back({name, table(bytes)});
  auto imported = app::importOutlines(named, options, kept, '.');
  EXPECT_TRUE(imported.ok()) << imported.status().message();
  return imported.ok() ? *imported : app::ImportedDataSet{};
}

// The counterpart of import: here success is the failure, and the bytes of the table wrongly
// accepted are shown.
std::string refusal(const std::string& bytes, const app::TableImportOptions& options) {
  auto imported = app::importOutlines({{"t.csv", table(bytes)}}, options, core::MeasurementType::BoxLength, '.');
  EXPECT_FALSE(imported.ok()) << bytes;
  return imported.ok() ? std::string() : imported.status().message();
}

// Column choices by position; the rest detected.
app::ColumnChoices choose(app::ColumnChoice length, app::ColumnChoice width = {}, app::ColumnChoice aspectRatio = {},
                          app::ColumnChoice angle = {}, app::ColumnChoice x = {}, app::ColumnChoice y = {},
                          app::ColumnChoice area = {}) {
  // A default-constructed choice leaves the column to detection, a name picks that column, and a
  // choice holding an empty text means that the column is not used. The last two must not be
  // confused with the first.
  app::ColumnChoices c;
  c.length = std::move(length), c.width = std::move(width), c.aspectRatio = std::move(aspectRatio);
  c.angle = std::move(angle), c.x = std::move(x), c.y = std::move(y), c.area = std::move(area);
  return c;
}

// The pixel size is in micrometres while the sample's lengths are in millimetres by default, so 2
// here makes a length of 240 px come out as 0.48 mm.
app::TableImportOptions inPixels(double micrometres) {
  app::TableImportOptions o;
  o.unit = app::TableUnit::Pixel;
  o.pixelSize = micrometres;
  return o;
}

// The angle between two axes, which have no head or tail, from 0 to 90 degrees. For 179 and 1 the
// difference is 178, and 180 - 178 gives 2.
double angleBetween(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 180.0);
  return std::min(d, 180 - d);
}

// An ellipse drawn into an image as ImageJ sees it: the pixels whose centres lie inside,
// with Y downwards; its axis turned counter-clockwise by degrees as the image is shown.
struct DrawnEllipse {
  // The centre lies off the pixel grid, so the drawn shape is not symmetrical about a pixel.
  // Centre and axes must keep the ellipse inside the 400 x 400 pixels that are scanned at every
  // angle used, or it would be cut off and its moments would change.
  core::PlanePoint centre{200.3, 150.7};
  double semiMajor = 120, semiMinor = 40, degrees = 0;

  // The sine is negated because Y runs downwards: at 90 degrees the direction is (0, -1), which
  // points up in the image as shown.
  core::PlanePoint direction() const { return {std::cos(degrees * Pi / 180), -std::sin(degrees * Pi / 180)}; }
  std::vector<core::PlanePoint> pixels() const {
    std::vector<core::PlanePoint> inside;
    const core::PlanePoint d = direction();
    for (int row = 0; row < 400; ++row)
      for (int column = 0; column < 400; ++column) {
        // A pixel's centre lies half a pixel from its corner, so column 0 is tested at 0.5.
        const double dx = column + 0.5 - centre.x, dy = row + 0.5 - centre.y;
        // u is the distance along the long axis and v the distance across it, as (-d.y, d.x) is d
        // turned by a right angle.
        const double u = dx * d.x + dy * d.y, v = -dx * d.y + dy * d.x;
        if (u * u / (semiMajor * semiMajor) + v * v / (semiMinor * semiMinor) <= 1)
          inside.push_back({column + 0.5, row + 0.5});
      }
    return inside;
  }
};

// The edge of the drawn pixels: those with a neighbour outside.
std::vector<core::PlanePoint> edgeOf(const std::vector<core::PlanePoint>& pixels) {
  // Exact comparison of doubles works here: the coordinates are whole numbers plus 0.5, and adding
  // or taking away 1 gives exactly the neighbour's value.
  std::set<std::pair<double, double>> inside;
  for (const auto& p : pixels) inside.insert({p.x, p.y});
  std::vector<core::PlanePoint> edge;
  for (const auto& p : pixels)
    if (!inside.count({p.x - 1, p.y}) || !inside.count({p.x + 1, p.y}) || !inside.count({p.x, p.y - 1}) ||
        !inside.count({p.x, p.y + 1}))
      edge.push_back(p);
  return edge;
}

// The row ImageJ writes for the drawn pixels with Fit ellipse, Feret's diameter and
// Centroid: the ellipse of equal second moments scaled to the pixel area, its angle
// counter-clockwise as the image is shown (worked out with Y upwards), and the Feret
// diameter with its angle.
std::string imageJRow(const std::vector<core::PlanePoint>& pixels) {
  // Each pixel counts as an area of 1, so the number of pixels is also the area in square pixels.
  const double n = static_cast<double>(pixels.size());
  double cx = 0, cy = 0;
  for (const auto& p : pixels) cx += p.x / n, cy += p.y / n;
  double xx = 0, yy = 0, xy = 0;
  for (const auto& p : pixels) {
    // The vertical offset is taken upwards, opposite to the pixel rows. With dy as it stands the
    // angle would come out mirrored, 150 for 30.
    const double dx = p.x - cx, up = cy - p.y;
    xx += dx * dx / n, yy += up * up / n, xy += dx * up / n;
  }
  // These give the two principal second moments, mean + spread along the long axis and mean -
  // spread across it.
  const double mean = (xx + yy) / 2, spread = std::sqrt((xx - yy) * (xx - yy) / 4 + xy * xy);
  // An ellipse's second moment along a semi-axis a is a * a / 4, so the full axis is 4 times its
  // root: for a = 120 the moment is 3600, and 4 * 60 = 240.
  double major = 4 * std::sqrt(mean + spread), minor = 4 * std::sqrt(mean - spread);
  // Both axes are scaled by the same factor, so the aspect ratio stays while the ellipse's area
  // becomes exactly n.
  const double toArea = std::sqrt(n / (Pi * major * minor / 4));
  major *= toArea, minor *= toArea;
  // Adding 360 before the remainder keeps a negative angle from giving a negative result: -30
  // becomes 330 and then 150.
  auto shown = [](double radians) { return std::fmod(radians * 180 / Pi + 360, 180.0); };
  // The moments fix twice the axis's angle, hence the half. atan2 also copes with xx equal to yy,
  // where a quotient would divide by zero.
  const double angle = shown(0.5 * std::atan2(2 * xy, xx - yy));
  double feret = 0, feretAngle = 0;
  // The two pixels farthest apart lie on the edge, so the inner ones can be left out. That matters
  // because the loops below compare each pixel with every other.
  const std::vector<core::PlanePoint> edge = edgeOf(pixels);
  for (const auto& p : edge)
    for (const auto& q : edge)
      if (std::hypot(q.x - p.x, q.y - p.y) > feret) {
        feret = std::hypot(q.x - p.x, q.y - p.y);
        // Here p.y - q.y turns Y upwards as above. A pair met in the other order gives the same
        // angle after the remainder by 180, so it does not matter which of the two comes first.
        feretAngle = shown(std::atan2(p.y - q.y, q.x - p.x));
      }
  std::ostringstream row;
  // The default of six digits would round the larger values, such as the area of some 15080
  // pixels, and add an error of its own to the comparisons.
  row.precision(10);
  // The order of the values must match the header in DrawnEllipsesKeepTheirAngleAxesAndPlace,
  // whose first column has a blank name and holds the row number.
  row << "1," << n << ',' << cx << ',' << cy << ',' << major << ',' << minor << ',' << angle << ',' << feret << ','
      << feretAngle << ',' << major / minor << '\n';
  return row.str();
}

// Compares the import with two independent references, the ellipse as drawn and its pixels
// measured by the program itself. A mirrored angle would pass at 0 and 90 degrees, so the slanting
// angles are the ones that reveal it.
TEST(TableImport, DrawnEllipsesKeepTheirAngleAxesAndPlace) {
  const std::string header = " ,Area,X,Y,Major,Minor,Angle,Feret,FeretAngle,AR\n";
  const double micrometres = 2;  // per pixel
  const double mm = micrometres / 1000;
  for (double degrees : {0.0, 30.0, 60.0, 90.0, 120.0, 150.0, 175.0}) {
    DrawnEllipse drawn;
    drawn.degrees = degrees;
    const std::vector<core::PlanePoint> pixels = drawn.pixels();
    const std::string csv = header + imageJRow(pixels);

    // This program's angle of the drawn ellipse, and of its pixels measured as an outline.
    const double drawnAngle =
        core::measureEllipse(drawn.centre, drawn.semiMajor, drawn.semiMinor, drawn.direction()).angle;
    // The program's own measurement must agree with the drawn angle before the import is judged.
    // If this fails, the fault is not in the import.
    const double measuredAngle = core::measureConvexOutline(pixels).angle;
    ASSERT_LT(angleBetween(drawnAngle, measuredAngle), 1.5) << degrees;

    // The Feret diameter joins two pixels: its direction is the coarsest.
    struct Source {
      // The expected sizes of one way of getting an outline from the same row. A width of 0 means
      // that no width is expected, and its check is skipped.
      const char* what;
      app::ColumnChoices columns;
      double length, width;  // in pixels
      double degrees;        // the angle's tolerance
    };
    // The first source leaves the columns to detection and the second asks for Feret without a
    // width. The third works the axes out from area and aspect ratio: an area of 15080 px and a
    // ratio of 3 give a length of sqrt(4 * 15080 * 3 / Pi) = 240 px and a width of 80 px.
    const Source sources[] = {
        {"fit ellipse", {}, 2 * drawn.semiMajor, 2 * drawn.semiMinor, 1},
        {"Feret", choose("Feret", ""), 2 * drawn.semiMajor, 0, 2.5},
        {"area and aspect ratio", choose({}, {}, "AR"), 2 * drawn.semiMajor, 2 * drawn.semiMinor, 1},
    };
    for (const Source& source : sources) {
      app::TableImportOptions options = inPixels(micrometres);
      options.columns = source.columns;
      const app::ImportedDataSet d = import({{"drawn.csv", csv}}, options);
      ASSERT_EQ(d.outlines.size(), 1u);
      const app::ImportedOutline& o = d.outlines[0];
      EXPECT_LT(angleBetween(o.angle, drawnAngle), source.degrees) << source.what << " at " << degrees;
      // The two references may themselves differ by up to 1.5 degrees, so that much is added to
      // the source's tolerance.
      EXPECT_LT(angleBetween(o.angle, measuredAngle), source.degrees + 1.5) << source.what << " at " << degrees;
      EXPECT_NEAR(o.length, source.length * mm, 0.03 * source.length * mm) << source.what << " at " << degrees;
      if (source.width > 0) {
        EXPECT_NEAR(o.width, source.width * mm, 0.05 * source.width * mm) << source.what;
      }
      // Areas scale by the square of the pixel size: 15080 px times 0.002 * 0.002 is about 0.0603
      // mm². A conversion by the plain factor would be wrong 500 times over.
      EXPECT_NEAR(o.area, Pi * drawn.semiMajor * drawn.semiMinor * mm * mm, 0.02 * o.area) << source.what;
      // The place is held to a tenth of a pixel, which would show a shift by the half pixel
      // between a pixel's corner and its centre.
      EXPECT_NEAR(o.x, drawn.centre.x * mm, 0.1 * mm) << source.what;
      EXPECT_NEAR(o.y, drawn.centre.y * mm, 0.1 * mm) << source.what;
    }
  }
}

TEST(TableImport, AnglesTurnOnlyAt180) {
  // Angles below 180 pass unchanged, with no mirroring, and others are brought into the range from
  // 0 up to but not including 180: 270 becomes 90 and -30 becomes 150.
  const std::pair<double, double> cases[] = {{0, 0},   {30, 30},   {90, 90}, {179.9, 179.9},
                                             {180, 0}, {-30, 150}, {270, 90}};
  for (auto [imageJ, ours] : cases) EXPECT_NEAR(app::angleFromImageJ(imageJ), ours, 1e-9) << imageJ;
  // The remainder of -180 by 180 is a negative zero in floating point. It equals 0, so the
  // comparison above could not tell it apart, but it could be written as -0.
  EXPECT_FALSE(std::signbit(app::angleFromImageJ(-180)));
}

TEST(TableImport, AnImageJTableInPixelsBecomesOutlinesInMillimetres) {
  app::TableImportOptions options = inPixels(1.2406);
  options.areaSource = app::MeasuredAreaSource::Typed;
  options.measuredArea = 12.5;
  app::ImportedDataSet d = import({{"Results.csv", fixtures::ImageJTable}}, options);
  files::SampleDocument sample;
  sample.notes = {"typed before"};
  app::placeOutlines(d, 1, sample);

  // Reads one row from the length to the notes column. The seven cells are length, width, area,
  // angle, X, Y and notes, so index 3 is the angle.
  auto row = [&](int r) {
    std::vector<std::string> cells;
    for (int c = files::LengthColumn; c <= files::NotesColumn; ++c) cells.emplace_back(sample.outlines1.cell(r, c));
    return cells;
  };
  // 40 px x 1.2406 um = 0.049624 mm; areas x (0.0012406 mm)^2.
  EXPECT_THAT(row(1), ElementsAre("0.049624", "0.024812", "0.0009670385", "30", "0.1246803", "0.06234015", ""));
  // With equal axes any angle in the table is arbitrary, so the cell stays empty instead of
  // claiming a direction.
  EXPECT_THAT(row(2), ElementsAre("0.037218", "0.037218", "0.001087917", "", "0.37218", "0.148872", ""))
      << "a circle has no direction";
  EXPECT_EQ(row(5)[3], "179.9");
  // The table holds five outlines, so row 6 is the first one that must stay empty.
  EXPECT_EQ(row(6)[0], "");
  EXPECT_EQ(sample.measuredArea1, "12.5");
  EXPECT_EQ(sample.measurement, core::MeasurementType::EllipseMajor);
  EXPECT_THAT(
      sample.notes,
      ElementsAre("typed before", "Imported from Results.csv (5 outlines): 1 px = 1.2406 \u00B5m; lengths in mm",
                  "Columns: Length = Major, Width = Minor, Angle = Angle, X-centre = X, Y-centre = Y, Area = Area",
                  "Measured area: 12.5 mm\u00B2, as typed",
                  "Resolution floor: 0.0074436 mm, 6 px of equivalent circle diameter at 1.2406 \u00B5m a pixel; the "
                  "automatic selection starts above it"));
  // 6 px x 1.2406 µm = 7.4436 µm, stored in the sample's millimetres.
  EXPECT_EQ(sample.resolutionFloor, "0.0074436");

  // With the user's decimal comma, into data set 2, which leaves data set 1 alone.
  files::SampleDocument comma;
  // The same imported data set is placed again. The decimal separator of the cells comes from the
  // sample and not from the one handed to importOutlines, which was a point.
  comma.decimalSeparator = ',';
  comma.outlines1.set(1, files::LengthColumn, "7");
  app::placeOutlines(d, 2, comma);
  EXPECT_EQ(comma.outlines2.cell(1, files::LengthColumn), "0,049624");
  EXPECT_EQ(comma.outlines1.cell(1, files::LengthColumn), "7");
  EXPECT_EQ(comma.measuredArea2, "12,5");
  EXPECT_EQ(comma.measurement, core::MeasurementType::BoxLength) << "data set 1's measurement type stays";
}

// The import writes its numbers without printf; they must read as the program's own.
TEST(TableImport, OutlineCellsAreWrittenAsTheProgramWritesNumbers) {
  app::ImportedDataSet d;
  d.hasWidth = d.hasArea = d.hasPosition = true;
  // The mantissas sit where rounding to seven digits is delicate. 9.9999995 lies at the edge of
  // rounding up to 10, which moves the exponent, while 9.99999949 must stay 9.999999. The negated
  // copy checks the sign as well.
  for (int exponent = -9; exponent <= 9; ++exponent)
    for (double mantissa : {1.0, 1.2345678, 9.9999995, 9.99999949, 5.55555555, 1.00000005, 3.0000004})
      d.outlines.push_back({mantissa * std::pow(10.0, exponent), 0, 0, 0, -mantissa * std::pow(10.0, exponent), 0});
  // Values a hand-written formatter easily gets wrong: 0.1 + 0.2 is slightly more than 0.3 and
  // must be written as 0.3, 123456789 has more than seven digits, and the extremes need an
  // exponent of three digits.
  d.outlines.push_back({0.1 + 0.2, 1.0 / 3, 2e-300, 0, 123456789.0, 1e300});
  for (char separator : {'.', ','}) {
    files::SampleDocument sample;
    sample.decimalSeparator = separator;
    app::placeOutlines(d, 1, sample);
    for (size_t i = 0; i < d.outlines.size(); ++i) {
      const app::ImportedOutline& o = d.outlines[i];
      const int row = static_cast<int>(i) + 1;
      // The comparison is by text, not by value, so a different number of digits or another form
      // of exponent fails too.
      for (auto [column, value] : {std::pair{files::LengthColumn, o.length},
                                   {files::WidthColumn, o.width},
                                   {files::AreaColumn, o.area},
                                   {files::XColumn, o.x},
                                   {files::YColumn, o.y}})
        ASSERT_EQ(sample.outlines1.cell(row, column), core::formatGeneral(value, 7, separator)) << value;
    }
  }
}

TEST(TableImport, TablesOfOtherLayoutsAndUnits) {
  // The columns have names of another program's making, so they are chosen by name. semiAxes
  // doubles both lengths, and the note records this as 2 x a_um.
  app::TableImportOptions semi;
  semi.columns = choose("a_um", "b_um", {}, "theta", "cx", "cy");
  semi.semiAxes = true;
  semi.unit = app::TableUnit::Micrometre;
  const app::ImportedDataSet fromSemiAxes = import({{"ellipses.tsv", fixtures::SemiAxisTable}}, semi);
  ASSERT_EQ(fromSemiAxes.outlines.size(), 2u);
  EXPECT_DOUBLE_EQ(fromSemiAxes.outlines[0].length, 0.5);  // 2 x 250 um
  EXPECT_DOUBLE_EQ(fromSemiAxes.outlines[0].width, 0.2);
  EXPECT_DOUBLE_EQ(fromSemiAxes.outlines[1].angle, 150);
  EXPECT_DOUBLE_EQ(fromSemiAxes.outlines[1].x, 3);
  EXPECT_FALSE(fromSemiAxes.hasArea);
  EXPECT_EQ(fromSemiAxes.measurement, core::MeasurementType::EllipseMajor) << "semi-axes belong to ellipses";
  EXPECT_EQ(fromSemiAxes.notes[0], "Imported from ellipses.tsv (2 outlines): lengths in \u00B5m, converted to mm");
  EXPECT_EQ(fromSemiAxes.notes[1],
            "Columns: Length = 2 x a_um, Width = 2 x b_um, Angle = theta, X-centre = cx, Y-centre = cy");

  // The German spreadsheet's decimal commas read as numbers; millimetres stay as they are.
  app::TableImportOptions millimetres;
  // The table stays in the default millimetres and only the sample's unit changes. Lengths and
  // positions grow by 1000 and areas by 1000 * 1000, so 100.5 becomes 100.5e3 and 1005.31 becomes
  // 1005.31e6.
  millimetres.sampleUnit = app::SampleUnit::Micrometre;
  const app::ImportedDataSet fromCommas = import({{"de.csv", fixtures::SemicolonTable}}, millimetres);
  ASSERT_EQ(fromCommas.outlines.size(), 3u);
  EXPECT_DOUBLE_EQ(fromCommas.outlines[2].area, 1005.31e6);
  EXPECT_DOUBLE_EQ(fromCommas.outlines[0].x, 100.5e3);
  EXPECT_EQ(fromCommas.notes[0], "Imported from de.csv (3 outlines): lengths in mm, converted to \u00B5m");
}

TEST(TableImport, TheColumnsDecideTheMeasurementType) {
  using core::MeasurementType;
  // The cases below hold references to these tables, so the tables must be declared before them
  // and live as long.
  const files::ResultTable imageJ = table(fixtures::ImageJTable);
  const files::ResultTable box = table("Area,XM,YM,Width,Height,AR\n1,2,3,4,5,6\n");
  const files::ResultTable plain = table("Length,Breadth\n1,2\n");
  // One choice of columns with the names expected for it, in the order length, width, aspect
  // ratio, angle, X, Y, area. A name left empty means that no column is used. kept is the type the
  // sample had before.
  struct Case {
    const char* what;
    const files::ResultTable& table;
    app::ColumnChoices choices;
    std::optional<MeasurementType> kept;
    app::ColumnNames columns;
    MeasurementType measurement;
  };
  // An empty name turns a column off, which is not the same as {}: the latter leaves the column to
  // be detected.
  const std::string none;
  // The kept type survives where the chosen columns can supply it, as Ellipse Minor does with a
  // Minor column. Otherwise the columns decide, so Feret gives MaxLength. Partner columns follow
  // the chosen one: Feret brings MinFeret and FeretAngle, and XM brings YM.
  const Case cases[] = {
      {"ImageJ's defaults",
       imageJ,
       {},
       MeasurementType::BoxLength,
       {"Major", "Minor", "", "Angle", "X", "Y", "Area"},
       MeasurementType::EllipseMajor},
      {"the minor axis kept",
       imageJ,
       {},
       MeasurementType::EllipseMinor,
       {"Major", "Minor", "", "Angle", "X", "Y", "Area"},
       MeasurementType::EllipseMinor},
      {"Feret with its own angle",
       imageJ,
       choose("feret"),
       MeasurementType::EllipseMajor,
       {"Feret", "MinFeret", "", "FeretAngle", "X", "Y", "Area"},
       MeasurementType::MaxLength},
      {"aspect ratio",
       imageJ,
       choose({}, {}, "AR"),
       MeasurementType::BoxLength,
       {"", "", "AR", "Angle", "X", "Y", "Area"},
       MeasurementType::EllipseMajor},
      {"chosen columns and none",
       imageJ,
       choose("Major", none, {}, none, none, none, none),
       std::nullopt,
       {"Major", "", "", "", "", "", ""},
       MeasurementType::EllipseMajor},
      {"no Width and Height unless asked; XM and YM",
       box,
       {},
       MeasurementType::BoxLength,
       {"", "", "AR", "", "XM", "YM", "Area"},
       MeasurementType::EllipseMajor},
      {"the bounding box when asked; Y with the chosen X",
       box,
       choose("Height", {}, {}, {}, "xm"),
       MeasurementType::BoxWidth,
       {"Height", "Width", "", "", "XM", "YM", "Area"},
       MeasurementType::BoxWidth},
      {"another program's lengths keep the sample's type",
       plain,
       choose("Length", "Breadth"),
       MeasurementType::MaxLength,
       {"Length", "Breadth", "", "", "", "", ""},
       MeasurementType::MaxLength},
      {"but no width type without widths",
       plain,
       choose("Length"),
       MeasurementType::BoxWidth,
       {"Length", "", "", "", "", "", ""},
       MeasurementType::BoxLength},
  };
  for (const Case& c : cases) {
    auto columns = app::chooseColumns(c.table, "t.csv", c.choices);
    ASSERT_TRUE(columns.ok()) << c.what << ": " << columns.status().message();
    // The names come back as the table spells them, so a choice of feret is found without regard
    // to case and returned as Feret.
    EXPECT_EQ(*columns, c.columns) << c.what;
    EXPECT_EQ(app::measurementOf(*columns, false, c.kept), c.measurement) << c.what;
  }
}

TEST(TableImport, SectionsGoSideBySideAndTheirAreasAdd) {
  // At 10 µm a pixel, 1000 x 800 px make a section of 10 x 8 mm. The image size gives both the
  // measured area and the distance by which the next section is moved.
  app::TableImportOptions options = inPixels(10);
  options.areaSource = app::MeasuredAreaSource::ImageSize;
  options.imageWidth = 1000;
  options.imageHeight = 800;
  const app::ImportedDataSet d = import({{"a.csv", fixtures::SectionA}, {"b.csv", fixtures::SectionB}}, options);
  ASSERT_EQ(d.outlines.size(), 5u);
  EXPECT_NEAR(*d.measuredArea, 2 * 10.0 * 8.0, 1e-9);  // two images of 10 x 8 mm
  // b's image starts a twentieth of a's width right of a's: 10.5 mm.
  EXPECT_DOUBLE_EQ(d.outlines[0].x, 1);
  // The outline lies 0.5 mm from the left edge of its own image, and that image starts at 10.5 mm.
  // Only X moves; Y keeps its value because the sections share one top edge.
  EXPECT_DOUBLE_EQ(d.outlines[2].x, 10.5 + 0.5);
  EXPECT_DOUBLE_EQ(d.outlines[2].y, 4);
  EXPECT_THAT(d.notes[1],
              HasSubstr("Imported from b.csv (3 outlines): 1 px = 10 \u00B5m; lengths in mm; X-centre + 10.5 mm"));
  // The notes hold one line for each table and then one for the columns, so the area is the
  // fourth.
  EXPECT_EQ(d.notes[3], "Measured area: 2 images of 1000 x 800 px");

  // Without the images' sizes the outlines themselves mark each section's extent.
  const app::ImportedDataSet byOutlines =
      import({{"a.csv", fixtures::SectionA}, {"b.csv", fixtures::SectionB}}, inPixels(10));
  EXPECT_FALSE(byOutlines.measuredArea);
  // Both start beyond any value that occurs, so the first outline of each section replaces them.
  double rightOfA = 0, leftOfB = 1e9;
  // The first two outlines come from a.csv and the other three from b.csv. An outline is taken to
  // reach half its length to either side of its centre, whatever its angle.
  for (size_t i = 0; i < 5; ++i) {
    const app::ImportedOutline& o = byOutlines.outlines[i];
    if (i < 2)
      rightOfA = std::max(rightOfA, o.x + o.length / 2);
    else
      leftOfB = std::min(leftOfB, o.x - o.length / 2);
  }
  // The gap is again a twentieth of the width of a, now of the span its outlines cover: from 0.9
  // to 9.15 mm is 8.25 mm, which gives 0.4125 mm.
  EXPECT_NEAR(leftOfB - rightOfA, (9.15 - 0.9) / 20, 1e-12);
}

TEST(TableImport, TheMinimumSizeLeavesOutSpecks) {
  struct Case {
    app::MinimumSizeMeasure measure;
    double size;
    int dropped;
  };
  // At 1.2406 um per pixel the speck of row 4 is 0.005 mm long, 0.0035 mm across its area;
  // row 2 is 0.0372 mm long.
  const Case cases[] = {{app::MinimumSizeMeasure::EquivalentDiameter, 0.01, 1},
                        {app::MinimumSizeMeasure::Length, 0.01, 1},
                        {app::MinimumSizeMeasure::Length, 0.045, 2},
                        {app::MinimumSizeMeasure::EquivalentDiameter, 0, 0}};
  // The equivalent diameter is that of a circle of the same area. A limit of 0.045 mm by length
  // also drops row 2 but keeps row 1, which is 0.0496 mm long, and a limit of 0 drops nothing.
  for (const Case& c : cases) {
    app::TableImportOptions options = inPixels(1.2406);
    options.minimumSize = c.size;
    options.minimumMeasure = c.measure;
    const app::ImportedDataSet d = import({{"Results.csv", fixtures::ImageJTable}}, options);
    EXPECT_EQ(d.dropped, c.dropped) << c.size;
    EXPECT_EQ(static_cast<int>(d.outlines.size()), 5 - c.dropped) << c.size;
    // This holds for both measures: an ellipse is never shorter than the circle of its area, so an
    // outline that passes by diameter passes by length too.
    for (const app::ImportedOutline& o : d.outlines) EXPECT_GE(o.length, c.size);
    if (c.dropped == 1) {
      EXPECT_THAT(d.notes.back(), HasSubstr("1 outline below 0.01 mm (")) << c.size;
    }
  }
  // The summary is formatted with the separator it is given, so 0.01 appears as 0,01 here although
  // the import above used a point.
  app::ImportSummary summary{4, 1, 1, 1, 0.01, app::SampleUnit::Millimetre, core::MeasurementType::EllipseMajor};
  EXPECT_EQ(app::summaryText(summary, ','),
            "4 outlines from 1 table imported into data set 1, measured as Ellipse Major axis; 1 outline below 0,01 mm "
            "left out.");
}

TEST(TableImport, MoreOutlinesThanTheGridShowsAreImportedEveryOne) {
  const int rows = files::ShownOutlineRows + 9;
  std::string many = "Major,Minor\n";
  // The lengths run from 2 to 8, well above the minimum size of 0.5, so only the speck appended
  // below is dropped. Changing with the row, they also show whether the last outline landed in its
  // own row.
  for (int r = 1; r <= rows; ++r) many += std::to_string(r % 7 + 2) + ",1\n";
  many += "0.1,0.1\n";
  app::TableImportOptions dropping;
  dropping.minimumSize = 0.5;
  const app::ImportedDataSet d = import({{"t.csv", many}}, dropping);
  EXPECT_EQ((std::pair{d.outlines.size(), d.dropped}), (std::pair{static_cast<size_t>(rows), 1}));
  files::SampleDocument sample;
  app::placeOutlines(d, 2, sample);
  // The grid grows to hold the outlines and the heading row 0. The dropped speck must not add a
  // row.
  EXPECT_EQ(sample.outlines2.rows(), rows + 1);
  EXPECT_EQ(sample.outlines2.cell(rows, 0), std::to_string(rows));
  EXPECT_EQ(sample.outlines2.cell(rows, files::LengthColumn), std::to_string(rows % 7 + 2));
}

TEST(TableImport, RefusesWithTheRowAndColumnAndImportsNothing) {
  const app::TableImportOptions mm;
  app::TableImportOptions aspect;
  aspect.columns.aspectRatio = "AR";
  app::TableImportOptions smallest = inPixels(1.2406);
  // The default measure is the equivalent diameter. By it even row 1, 0.0496 mm long but only
  // 0.0351 mm across its area, is below 0.045 mm, so nothing is left. By length, the same limit
  // keeps three outlines.
  smallest.minimumSize = 0.045;
  app::TableImportOptions chosen;
  chosen.columns.length = "Majr";
  app::TableImportOptions onlyX;
  // X is chosen and Y is turned off, which detection may not quietly make good: half a position is
  // refused.
  onlyX.columns.x = "X";
  onlyX.columns.y = "";
  struct Case {
    std::string bytes;
    app::TableImportOptions options;
    const char* message;
  };
  // Row numbers in the messages count the rows of data without the header, so n/a on the third
  // line is in row 2. A row that is too short is reported as an empty cell in the first column it
  // lacks. Of the two numbers in the semicolon table, the one with the comma is refused, since the
  // table mixes both separators.
  const Case cases[] = {
      {"Major,Minor\n1,2\nn/a,3\n", mm,
       "\"t.csv\", row 2, column \"Major\": \"n/a\" is not a number. Nothing was imported"},
      {"Major,Minor,X,Y\n1,2,3,4\n5,6,7\n", mm, "\"t.csv\", row 2, column \"Y\": the cell is empty"},
      {"Major,Minor\n1,2\nNaN,3\n", mm, "row 2, column \"Major\": \"NaN\" is not a number"},
      {"Major;Minor\n1,5;2.5\n", mm, "row 1, column \"Major\": \"1,5\" is not a number"},
      {"Major,Minor\n-1,2\n", mm, "row 1, column \"Major\": a length must not be negative"},
      {"Major,Minor\n0,0\n", mm, "row 1, column \"Major\": a length must be larger than 0"},
      {"Area,AR\n3,0\n", aspect, "row 1, column \"AR\": an aspect ratio must be larger than 0"},
      {"Area,Mean,X,Y\n1,2,3,4\n", mm,
       "\"t.csv\" has no column of lengths (ImageJ's Major, Feret, or Area with AR); its columns are: Area, Mean, X, Y"},
      {fixtures::ImageJTable, chosen,
       "\"t.csv\" has no column \"Majr\"; its columns are: Area, Mean, X, Y, Perim., Major"},
      {fixtures::ImageJTable, onlyX, "The positions need both an X and a Y column"},
      {fixtures::ImageJTable, smallest,
       "Every outline is smaller than the minimum size of 0.045 mm. Nothing was imported"},
      {"Major,Minor\n", mm, "\"t.csv\" holds no rows of measurements"},
      {fixtures::ImageJTable, inPixels(0), "A table in pixels needs the pixel size"},
  };
  // The messages are matched in part, so some cases check just the place and the reason and leave
  // the rest of the sentence free.
  for (const Case& c : cases) EXPECT_THAT(refusal(c.bytes, c.options), HasSubstr(c.message)) << c.bytes;

  // A second table that lacks a column of the first.
  std::vector<app::NamedTable> two{{"a.csv", table(fixtures::SectionA)}, {"b.csv", table("Major,Minor\n1,1\n")}};
  // The columns found in the first table are required of the next ones as well. Otherwise one data
  // set would hold outlines with and without an angle.
  EXPECT_THAT(app::importOutlines(two, mm, std::nullopt, '.').status().message(),
              HasSubstr("\"b.csv\" has no column \"Angle\""));
}

// Runs the import through the workbench, as the window does. The bench works on w and host, so
// both are declared before it: members are built in this order and destroyed in the reverse one.
// Messages for the user collect in the host.
struct WindowImport : ::testing::Test {
  app::WindowState w;
  app::ScriptedHost host;
  app::Workbench bench{w, host};
  fixtures::TempFolder folder;

  // Gives back the full path, which importTables needs, so a call can write the file and import it
  // in one expression.
  std::string write(const std::string& name, const std::string& bytes) {
    fixtures::writeBytes(folder.file(name), bytes);
    return folder.file(name);
  }
  app::TableImportOptions options(int dataSet = 1) {
    app::TableImportOptions o = inPixels(1.2406);
    o.dataSet = dataSet;
    return o;
  }
};

TEST_F(WindowImport, IntoDataSet1KeepsTheWindowsSettingsAndReplacesItsData) {
  // The dimensions, the fabric and the bins are settings and must survive the import. The second
  // data set, the notes, the frequency data and the results set below belong to the old sample and
  // must go.
  w.sample.dimensions.set(2, 1, "2");
  w.sample.dimensions.set(3, 1, "3");
  w.sample.fabric = core::FabricType::Foliated;
  w.sample.binsPerDecade = "7";
  w.sample.outlines2.set(1, files::LengthColumn, "9");
  w.sample.notes = {"old sample"};
  w.sample.frequencyData.set(1, 0, "10");
  w.results.intervalTable.set(1, 1, "12.5");
  ASSERT_TRUE(bench.tableImport().importTables({write("Results.csv", fixtures::ImageJTable)}, options()));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(w.sample.dimensions.cell(3, 1), "3");
  EXPECT_EQ(w.sample.fabric, core::FabricType::Foliated);
  EXPECT_TRUE(w.input.fabricDetailsVisible);
  EXPECT_EQ(w.sample.binsPerDecade, "7");
  EXPECT_EQ(w.sample.outlines1.cell(1, files::LengthColumn), "0.049624");
  // Importing into data set 1 starts a new sample, so data set 2 is emptied too: its outlines
  // belonged to the rock before.
  EXPECT_EQ(w.sample.outlines2.cell(1, files::LengthColumn), "");
  EXPECT_EQ(w.sample.frequencyData.cell(1, 0), "");
  EXPECT_EQ(w.results.intervalTable.cell(1, 1), "") << "the results of the sample before are gone";
  EXPECT_EQ(w.sample.notes.front(), "Imported from Results.csv (5 outlines): 1 px = 1.2406 \u00B5m; lengths in mm");
  EXPECT_EQ(w.input.pointCount1.caption, "5 points");
  EXPECT_EQ(w.caption, "Granostereo Lab -- Results.csv");
  EXPECT_EQ(w.fileName, folder.file("Results.csd")) << "Save proposes a sample beside the table, never the table";
  EXPECT_TRUE(w.modified);
  EXPECT_EQ(bench.tableImport().lastImport().outlines, 5);
}

TEST_F(WindowImport, IntoDataSet2KeepsDataSet1) {
  const app::TableImportOptions second = options(2);
  // Without a first data set the import is refused with a message, before data set 2 is filled.
  EXPECT_FALSE(bench.tableImport().importTables({write("a.csv", fixtures::SectionA)}, second));
  EXPECT_EQ(host.texts().back(), "Data set 2 goes beside data set 1: open or import data set 1 first");

  ASSERT_TRUE(bench.tableImport().importTables({write("a.csv", fixtures::SectionA)}, options()));
  // The first import marked the window as modified. Clearing the mark lets the last check prove
  // that the second import sets it again.
  w.modified = false;
  // Stands for a sample opened from a file. Adding data set 2 extends that sample, so the caption
  // and the file name must stay, unlike with an import into data set 1.
  w.caption = "Granostereo Lab - basalt.csd";
  w.fileName = folder.file("basalt.csd");
  const core::TextGrid first = w.sample.outlines1;
  ASSERT_TRUE(bench.tableImport().importTables({write("b.csv", fixtures::SectionB)}, second));
  EXPECT_EQ(w.sample.outlines1, first);
  EXPECT_EQ(w.sample.outlines2.cell(3, files::AngleColumn), "90");
  EXPECT_EQ((std::tuple{w.input.pointCount1.caption, w.input.pointCount2.caption}),
            (std::tuple{std::string("2 points"), std::string("3 points")}));
  EXPECT_EQ(w.caption, "Granostereo Lab - basalt.csd");
  EXPECT_EQ(w.fileName, folder.file("basalt.csd"));
  EXPECT_EQ(w.sample.notes.size(), 6u) << "both imports' notes";
  // The index counts from 0, so this is data set 2. It shows that the import also reached the
  // calculation's own copy of the sample and not just the grid.
  EXPECT_TRUE(bench.calculation().sample.dataSets[1].present);
  EXPECT_TRUE(w.modified);
}

TEST_F(WindowImport, ARefusedImportChangesNothing) {
  ASSERT_TRUE(bench.tableImport().importTables({write("a.csv", fixtures::SectionA)}, options()));
  // A copy of the whole window after a good import, so that anything a refused import leaves
  // behind shows up against real data and not against empty cells.
  const app::WindowState before = w;
  const std::string good = write("b.csv", fixtures::SectionB);
  const std::string bad = write("bad.csv", "Major,Minor\n1,x\n");
  // The faulty table stands first here and last in the next call. In the second order a good table
  // has already been read when the import fails, and none of it may be kept.
  EXPECT_FALSE(bench.tableImport().importTables({bad, good}, options()));
  EXPECT_FALSE(bench.tableImport().importTables({good, folder.file("missing.csv")}, options()));
  EXPECT_FALSE(bench.tableImport().importTables({write("utf16.csv",
                                                       "\xFF\xFE"
                                                       "A")},
                                                options()));
  // Each X within range, but the second section placed beside the first lies beyond it.
  const std::string wide = write("wide.csv", "Major,Minor,X,Y\n1,1,1E14,0\n1,1,9E14,0\n");
  // The first section reaches from 1E14 to 9E14, a width of 8E14, and the gap is a twentieth of
  // that, 0.4E14. The second therefore starts at 9.4E14, and its X of 1E14 ends up at 10.4E14 =
  // 1.04E15, over the limit of 1E15.
  EXPECT_FALSE(bench.tableImport().importTables({wide, write("far.csv", "Major,Minor,X,Y\n1,1,0,0\n1,1,1E14,0\n")},
                                                app::TableImportOptions()));  // in mm
  // One message for each of the four refused calls, in order. A refusal that said nothing, or
  // reported twice, would fail here.
  EXPECT_THAT(host.texts(), ElementsAre(HasSubstr("\"bad.csv\", row 1, column \"Minor\": \"x\" is not a number"),
                                        HasSubstr("I can't open the file"), HasSubstr("UTF-16"),
                                        "\"far.csv\", placed right of the section before it, has X-centres up to "
                                        "1.04E15 mm: larger than the program calculates with (numbers up to 1E15). "
                                        "Nothing was imported"));
  EXPECT_EQ(w.sample.outlines1, before.sample.outlines1);
  EXPECT_EQ(w.sample.notes, before.sample.notes);
  EXPECT_EQ(w.caption, before.caption);
  EXPECT_EQ(w.fileName, before.fileName);
}

TEST_F(WindowImport, TakesTheSettingsOfASampleFile) {
  files::SampleDocument settings = fixtures::rawSample();
  // These settings are changed from the fixture's so that the checks below can tell values taken
  // from the file from those the window had already.
  settings.scale = core::SizeScaleKind::Log2;
  settings.log2Step = 2;
  settings.measurement = core::MeasurementType::EllipseMinor;
  const std::string path = folder.file("settings.csd");
  fixtures::writeBytes(path, *files::sampleFileText(settings, "settings.csd", "1.61"));
  // The settings must be taken before the import, which keeps whatever the window holds at that
  // moment, including the measurement type.
  ASSERT_TRUE(bench.tableImport().takeSettingsFrom(path));
  ASSERT_TRUE(bench.tableImport().importTables({write("Results.csv", fixtures::ImageJTable)}, options()));
  EXPECT_EQ(w.sample.dimensions.cell(3, 1), "3.5");
  EXPECT_EQ((std::tuple{w.sample.fabric, w.sample.fabricQuality, w.sample.roundness, w.sample.vesiclePercent}),
            (std::tuple{core::FabricType::Foliated, 7, 4, std::string("5")}));
  EXPECT_EQ((std::tuple{w.sample.scale, w.sample.log2Step}), (std::tuple{core::SizeScaleKind::Log2, 2}));
  EXPECT_EQ(w.sample.measurement, core::MeasurementType::EllipseMinor)
      << "the fit ellipse's minor axis, as the settings ask";
  // The measured area belongs to the outlines of the settings' sample and not to its settings, so
  // it is not carried over.
  EXPECT_EQ(w.sample.measuredArea1, "");
  EXPECT_EQ(w.sample.notes.front().substr(0, 22), "Imported from Results.") << "not the settings' notes";

  // A results table is not a sample file, so taking settings from it is refused with a message.
  EXPECT_FALSE(bench.tableImport().takeSettingsFrom(write("Results.txt", fixtures::ImageJTable)));
  EXPECT_THAT(host.texts().back(), HasSubstr("Unexpected data"));
}

TEST(ImportChoices, AreRememberedAndReadBack) {
  app::MemorySettingsStore store;
  const app::TableImportOptions defaults;
  // An empty store gives the defaults, as on the first use of the dialog.
  const app::TableImportOptions fresh = app::readImportChoices(store);
  EXPECT_EQ((std::tuple{fresh.unit, fresh.dataSet, fresh.semiAxes, fresh.columns.length}),
            (std::tuple{defaults.unit, 1, false, app::ColumnChoice()}));

  // The fields are set to values other than the defaults, so a choice that is not written, or not
  // read back, shows up as a difference.
  app::TableImportOptions chosen = inPixels(1.2406);
  chosen.sampleUnit = app::SampleUnit::Micrometre;
  chosen.areaSource = app::MeasuredAreaSource::ImageSize;
  chosen.imageWidth = 2048;
  chosen.imageHeight = 1536;
  chosen.measuredArea = 0.25;
  chosen.dataSet = 2;
  chosen.minimumSize = 0.012;
  chosen.minimumMeasure = app::MinimumSizeMeasure::Length;
  chosen.semiAxes = true;
  chosen.columns.length = "a_um";
  // The angle is explicitly turned off while the width is left alone. The store has to keep these
  // two apart, as the last checks on the columns show.
  chosen.columns.angle = "";
  app::writeImportChoices(store, chosen);
  const app::TableImportOptions read = app::readImportChoices(store);
  EXPECT_EQ((std::tuple{read.pixelSize, read.sampleUnit, read.areaSource, read.dataSet, read.minimumSize,
                        read.minimumMeasure, read.semiAxes}),
            (std::tuple{chosen.pixelSize, chosen.sampleUnit, chosen.areaSource, chosen.dataSet, chosen.minimumSize,
                        chosen.minimumMeasure, chosen.semiAxes}));
  // The table's own unit, image size and area are not proposed for the next table.
  EXPECT_EQ((std::tuple{read.unit, read.imageWidth, read.imageHeight, read.measuredArea}),
            (std::tuple{defaults.unit, 0.0, 0.0, 0.0}));
  // These keys must not be written at all. Ignoring them only when reading would leave values of
  // an earlier table in the store.
  for (const char* key : {"Import_unit", "Import_image_width", "Import_image_height", "Import_measured_area"})
    EXPECT_EQ(store.values.count(key), 0u) << key;
  EXPECT_EQ(read.columns.length, app::ColumnChoice("a_um"));
  EXPECT_EQ(read.columns.angle, app::ColumnChoice("")) << "chosen as none";
  EXPECT_EQ(read.columns.width, app::ColumnChoice()) << "detected";

  // Stored values can be damaged or edited. An unknown word falls back to the default unit, and a
  // negative pixel size becomes 0, which the import of a table in pixels refuses until a size is
  // given.
  store.values["Import_sample_unit"] = "furlongs";
  store.values["Import_pixel_size"] = "-3";
  EXPECT_EQ(app::readImportChoices(store).sampleUnit, defaults.sampleUnit);
  EXPECT_DOUBLE_EQ(app::readImportChoices(store).pixelSize, 0);
}

TEST(ImportChoices, EveryColumnWhoseNameMatchesIsFoundAndTheUnitOnlyWhereTheNamesStateIt) {
  // A column not named in the expected set must stay undetected. The unit is nullopt where the
  // names state none or contradict one another.
  struct Case {
    const char* header;
    app::ColumnNames columns;
    std::optional<app::TableUnit> unit;
  };
  using app::TableUnit;
  // A name that carries a unit, such as Length (mm), gives the unit but is not itself detected as
  // a column. Lengths and areas count alike, so µm and um^2 agree on micrometres, while a bracket
  // that holds no unit, as in Count (n), is passed over.
  const Case cases[] = {
      // No lengths: the other columns are still found by their names, and the length stays unchosen.
      {"Area,X,Y,Angle", {.angle = "Angle", .x = "X", .y = "Y", .area = "Area"}, std::nullopt},
      {"Major,Minor,Angle", {.length = "Major", .width = "Minor", .angle = "Angle"}, std::nullopt},
      {"Length (mm),Width (mm),Perim. (mm)", {}, TableUnit::Millimetre},
      {"Feret [\u00b5m],Area [um^2]", {}, TableUnit::Micrometre},
      {"Major (px),Minor (mm)", {}, std::nullopt},  // two units: asked
      {"Count (n),Perim.", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    files::ResultTable table;
    std::string row = "1";
    // Adds a cell for each comma in the header, so the row has as many cells as there are columns:
    // Area,X,Y,Angle gives 1,1,1,1.
    for (const char* p = c.header; *p; ++p) row += *p == ',' ? ",1" : "";
    ASSERT_TRUE(files::readResultTable(std::string(c.header) + "\n" + row + "\n", "t.csv", table).ok()) << c.header;
    EXPECT_EQ(app::detectedColumns(table, "t.csv"), c.columns) << c.header;
    EXPECT_EQ(app::unitNamedIn(table), c.unit) << c.header;
  }
}

}  // namespace
