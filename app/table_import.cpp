/*
 * Turns tables of outline measurements, such as ImageJ's, into one data set of the window's
 * sample. importTables checks the options, reads the files and hands them to importOutlines, which
 * chooses the columns from the first table, converts and checks the rows, sets the sections side
 * by side and finds the measured area. Only then does takeOutlines reset the window and
 * placeOutlines fill the grid, so a refused import leaves the sample as it was. takeSettingsFrom
 * is a path of its own: it copies the settings of a sample file and none of its outlines.
 */
#include "app/table_import.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

#include "app/import/note_numbers.hpp"
#include "app/sample_files.hpp"
#include "core/library_shims.hpp"
#include "core/number_range.hpp"
#include "core/number_text.hpp"
#include "files/legacy_reader.hpp"
#include "files/paths.hpp"
#include "files/xml_sample_reader.hpp"

namespace app {

namespace {

// It also decides where outlineText goes over to an exponent, and how many digits the measured
// area and the resolution floor are written with.
constexpr int OutlineDigits = 7;  // significant digits of the outline cells: more than any table gives

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string outlines(size_t count) { return std::to_string(count) + (count == 1 ? " outline" : " outlines"); }

// A column without a name still gets an entry, so that counting along the list leads to the right
// column.
std::string columnList(const files::ResultTable& table) {
  std::string list;
  for (const std::string& name : table.columns) {
    if (!list.empty()) list += ", ";
    list += name.empty() ? "(no name)" : name;
  }
  return list;
}

// option: what chooses the column, named in the message when given.
core::Status missingColumn(const std::string& tableName, const std::string& column, const files::ResultTable& table,
                           const std::string& option = {}) {
  return core::Status::error(quoted(tableName) + " has no column " + quoted(column) +
                             (option.empty() ? "" : " (" + option + ")") + "; its columns are: " + columnList(table));
}

// A table without a header row whose lengths nobody chose: what it needs.
core::Status unnamedColumns(const files::ResultTable& table, const std::string& tableName, const ColumnNames& options) {
  std::string first;
  // At most six cells of the first row are shown; a table without rows has no such cells, and the
  // list stays empty.
  for (size_t c = 0; c < std::min<size_t>(table.columns.size(), 6) && table.rowCount() > 0; ++c)
    first += (c > 0 ? ", " : "") + std::string(table.cell(0, c));
  if (table.columns.size() > 6) first += ", \u2026";
  const std::string what =
      options.length.empty()
          ? "choose its columns by their numbers"
          : "name its columns with --no-header --columns NAME,NAME,... (as ImageJ names them: Area, X, Y, Major, "
            "Minor, Angle, ...), or choose them by number, as " +
                options.length + " 5 " + options.width + " 6";
  return core::Status::error(quoted(tableName) + " has no header row: its first row holds only numbers (" + first +
                             "), so its columns have no names. To import it, " + what);
}

// Tells a named column from the two other states of a choice: unset leaves the column to the
// program, and an empty name asks for none.
bool given(const ColumnChoice& choice) { return choice && !choice->empty(); }

// The column named like one of the names, as the table writes it; "" when none is there.
std::string firstPresent(const files::ResultTable& table, std::initializer_list<const char*> names) {
  // The order of the names is the order of preference.
  for (const char* name : names)
    if (auto column = table.findColumn(name)) return table.columns[*column];
  return {};
}

// The column that goes with another of ImageJ's: Minor with Major, MinFeret with Feret,
// Height with Width, YM with XM.
std::string partnerOf(const files::ResultTable& table, const std::string& column) {
  // The left names are compared with the result of comparableColumnName and so have its form; the
  // right ones go to findColumn. Minor and MinFeret do not stand on the left, so lengths taken
  // from such a column get no width by default.
  static constexpr std::pair<const char*, const char*> pairs[] = {
      {"major", "Minor"}, {"feret", "MinFeret"}, {"width", "Height"}, {"height", "Width"}, {"x", "Y"},
      {"y", "X"},         {"xm", "YM"},          {"ym", "XM"}};
  const std::string name = files::comparableColumnName(column);
  for (auto [one, other] : pairs)
    if (name == one) return firstPresent(table, {other});
  return {};
}

// A chosen column as the table writes its name, or the status that it is missing.
core::Status resolve(const files::ResultTable& table, const std::string& tableName, const ColumnChoice& choice,
                     std::string& column, const std::string& option) {
  // An unset choice returns before `column` is touched, so the default put there by the caller
  // stays. An empty one clears it and is no error.
  if (!choice) return {};
  column.clear();
  if (choice->empty()) return {};
  auto found = table.findColumn(*choice);
  if (!found) return missingColumn(tableName, *choice, table, option);
  // The name is passed on, not the position: the other tables are searched by it, so the column
  // may stand elsewhere in them.
  column = table.columns[*found];
  return {};
}

// The scale and area of table k: its own, or the options' for every table.
SectionScale sectionOf(const TableImportOptions& o, size_t k) {
  // With sections given, k has to be below their number, which importOutlines makes sure of by
  // comparing it with the number of tables. Without them any k gives the same scale.
  if (!o.sections.empty()) return o.sections[k];
  return {o.pixelSize, o.areaSource, o.measuredArea, o.measuredAreaUnit, o.imageWidth, o.imageHeight};
}

// The columns of one table in the order of ColumnNames; none where the name is empty.
struct ColumnIndices {
  std::optional<size_t> length, width, aspectRatio, angle, x, y, area;
};

core::Status findColumns(const files::ResultTable& table, const std::string& tableName, const ColumnNames& names,
                         ColumnIndices& indices) {
  // Each name is paired with the index it fills. An empty name leaves the index unset, which
  // importOutlines takes as a column the tables do not have.
  const std::pair<const std::string*, std::optional<size_t>*> wanted[] = {
      {&names.length, &indices.length}, {&names.width, &indices.width}, {&names.aspectRatio, &indices.aspectRatio},
      {&names.angle, &indices.angle},   {&names.x, &indices.x},         {&names.y, &indices.y},
      {&names.area, &indices.area}};
  for (auto [name, index] : wanted) {
    if (name->empty()) continue;
    *index = table.findColumn(*name);
    if (!*index) return missingColumn(tableName, *name, table);
    // Two columns of one name: which one is meant cannot be told.
    if (const size_t alike = table.columnsNamed(*name); alike > 1)
      return core::Status::error(quoted(tableName) + " has " + std::to_string(alike) + " columns named " +
                                 quoted(*name) + ": rename all but one of them, so that it is clear which is meant");
  }
  return {};
}


// v as core::formatGeneral(v, OutlineDigits, sep) writes it, without its printf and
// without a text on the way: an import writes seven numbers for each of many outlines.
std::string outlineText(double v, char sep) {
  // Zero and values that are not finite have no digits to rearrange, so they go the general way.
  if (!std::isfinite(v) || v == 0) return core::formatGeneral(v, OutlineDigits, sep);
  char scientific[40];  // [-]d.dddddde[+-]dd
  // Rounding happens here and nowhere later: the rest only moves digits about. 1234.5 becomes
  // 1.234500e+03, of which the digits 12345 and the exponent 3 are kept.
  const char* end =
      core::toChars(scientific, scientific + sizeof scientific, v, std::chars_format::scientific, OutlineDigits - 1)
          .ptr;
  const char* mantissa = scientific[0] == '-' ? scientific + 1 : scientific;
  const char* e = std::find(mantissa, end, 'e');
  int exponent = 0;
  // std::from_chars takes a minus sign but no plus, so a plus is stepped over.
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
  char digits[OutlineDigits];
  int count = 0;
  digits[count++] = mantissa[0];
  // Starts behind the first digit and the decimal point. The zeros at the end are dropped
  // afterwards, but one digit stays in any case.
  for (const char* d = mantissa + 2; d < e; ++d) digits[count++] = *d;
  while (count > 1 && digits[count - 1] == '0') --count;

  char text[40];
  int n = 0;
  if (mantissa != scientific) text[n++] = '-';
  auto put = [&](int from, int to) {
    for (int i = from; i < to; ++i) text[n++] = digits[i];
  };
  // Very small and very large numbers keep an exponent, without a plus or leading zeros: 12345678
  // is rounded to seven digits and becomes 1.234568E7.
  if (exponent <= -6 || exponent >= OutlineDigits) {
    put(0, 1);
    if (count > 1) {
      text[n++] = sep;
      put(1, count);
    }
    text[n++] = 'E';
    n = static_cast<int>(std::to_chars(text + n, text + sizeof text, exponent).ptr - text);
  } else if (exponent < 0) {
    // 0.00125 has the digits 125 and the exponent -3, so two zeros go between the separator and
    // the digits.
    text[n++] = '0';
    text[n++] = sep;
    for (int zeros = -exponent - 1; zeros > 0; --zeros) text[n++] = '0';
    put(0, count);
  } else if (count <= exponent + 1) {
    // A whole number gets back the zeros that were dropped: 1500 has the digits 15 and the
    // exponent 3, so two zeros follow.
    put(0, count);
    for (int zeros = exponent + 1 - count; zeros > 0; --zeros) text[n++] = '0';
  } else {
    // 1234.5 has four digits before the separator. At least one is left to follow it, as count is
    // larger than exponent + 1 here.
    put(0, exponent + 1);
    text[n++] = sep;
    put(exponent + 1, count);
  }
  return std::string(text, static_cast<size_t>(n));
}

// Reads the numbers of one row; the first cell that is not one stops it with a message
// that names the table, the row (counted as ImageJ numbers them, from 1) and the column.
class RowReader {
 public:
  // Keeps references to the table and its name, so both have to outlive the reader.
  RowReader(const files::ResultTable& table, const std::string& tableName) : table_(table), tableName_(tableName) {}

  void startRow(size_t row) { row_ = row; }
  bool failed() const { return !status_.ok(); }
  core::Status status() const { return status_; }

  // The cell's number times factor, the unit conversion: refused when it lies beyond the
  // calculations' range, so that no sample holds a number they cannot take.
  double scaled(size_t column, double factor) {
    // The range is tested after the conversion, so a cell may be in range as it stands and still
    // be refused: 2E12 with a factor of 1000 is 2E15.
    const double value = (*this)(column)*factor;
    if (!failed() && !core::withinRange(value)) fail(column, beyondRange(table_.cell(row_, column)));
    return value;
  }

  // Public because importOutlines needs the same words for a length calculated from an area and an
  // aspect ratio.
  static std::string beyondRange(std::string_view cell) {
    return quoted(core::trimmed(cell)) +
           " is, in the sample's unit, larger than the program calculates with (numbers up to 1E15)";
  }

  double operator()(size_t column) {
    // After a failure the other cells of the row read as 0, so the caller can go through all its
    // columns and ask failed() once at the end.
    if (failed()) return 0;
    const std::string_view cell = table_.cell(row_, column);
    // Most cells are plain numbers with a decimal point; the rest go the long way.
    double value = 0;
    // The short way counts only if the number fills the whole cell: 12abc stops before the end and
    // goes on to parseNumber. So does each cell of a table whose decimal separator is not a point,
    // where 1,5 would end after the 1.
    const auto [end, error] = core::fromChars(cell.data(), cell.data() + cell.size(), value);
    if (table_.decimalSeparator == '.' && error == std::errc() && end == cell.data() + cell.size() &&
        std::isfinite(value))
      return value;
    if (auto number = core::parseNumber(cell, table_.decimalSeparator)) return *number;
    fail(column, core::isBlank(cell) ? "the cell is empty" : quoted(core::trimmed(cell)) + " is not a number");
    return 0;
  }

  // A value that is no size: the row and column, what it should be.
  void fail(size_t column, const std::string& what) {
    // The first failure stands. The zeros read after it would otherwise put messages of their own
    // in its place, such as an aspect ratio that is not above 0.
    if (failed()) return;
    status_ = core::Status::error(quoted(tableName_) + ", row " + std::to_string(row_ + 1) + ", column " +
                                  quoted(table_.columns[column]) + ": " + what + ". Nothing was imported");
  }

 private:
  const files::ResultTable& table_;
  const std::string& tableName_;
  size_t row_ = 0;
  core::Status status_;
};

// The left and right ends of a section along X: its image, or the outlines it holds.
struct Extent {
  // The ends start the wrong way round, so that the first outline sets both through min and max,
  // and a section without outlines shows by left being larger than right.
  double left = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();
  // Written as a negation so that an end that is not a number counts as empty too.
  bool empty() const { return !(left <= right); }
};

// The box of the squares of side Length around the outlines' centres: the area the
// positions span, as the area check of the spatial statistics takes it.
struct PositionBox {
  Extent x, y;
  // The square does not depend on the outline's angle: a length of 4 centred on (10, 5) spans 8 to
  // 12 along X and 3 to 7 along Y.
  void widen(double cx, double cy, double side) {
    x.left = std::min(x.left, cx - side / 2);
    x.right = std::max(x.right, cx + side / 2);
    y.left = std::min(y.left, cy - side / 2);
    y.right = std::max(y.right, cy + side / 2);
  }
  // widen moves the ends of x and y together, so x alone tells whether there was an outline.
  double area() const { return x.empty() ? 0 : (x.right - x.left) * (y.right - y.left); }
};

std::string conversionNote(const TableImportOptions& o, double pixelSize, char sep) {
  const char* sampleUnit = unitName(o.sampleUnit);
  if (o.sampleUnit == SampleUnit::Pixel) return "lengths in px, of unknown size";
  if (o.unit == TableUnit::Pixel) return "1 px = " + noteNumber(pixelSize, sep) + " \u00B5m; lengths in " + sampleUnit;
  // By now neither unit is the pixel, so no pixel size is passed; a factor of 1 means that the
  // numbers were taken over unchanged.
  if (lengthScale(o.unit, 0, o.sampleUnit) == 1) return std::string("lengths in ") + sampleUnit;
  return std::string("lengths in ") + unitName(o.unit) + ", converted to " + sampleUnit;
}

std::string columnsNote(const ColumnNames& n, bool semiAxes) {
  std::string note = "Columns: ";
  if (!n.aspectRatio.empty()) {
    note += "Length and Width of the ellipse of Area = " + n.area + " and aspect ratio = " + n.aspectRatio;
  } else {
    note += "Length = " + std::string(semiAxes ? "2 x " : "") + n.length;
    if (!n.width.empty()) note += ", Width = " + std::string(semiAxes ? "2 x " : "") + n.width;
  }
  // With an aspect ratio the area has been named as a source of the lengths, so it is not listed a
  // second time.
  for (auto [caption, column] :
       {std::pair{"Angle", &n.angle}, {"X-centre", &n.x}, {"Y-centre", &n.y}, {"Area", &n.area}})
    if (!column->empty() && !(caption == std::string_view("Area") && !n.aspectRatio.empty()))
      note += std::string(", ") + caption + " = " + *column;
  return note;
}

}  // namespace

core::Status checkOptions(const TableImportOptions& o) {
  // Runs at least once: without sections the tables share the scale of the options, and that one
  // has to be checked.
  for (size_t k = 0; k < std::max<size_t>(o.sections.size(), 1); ++k)
    if (auto status = checkSectionScale(sectionOf(o, k), o.unit, o.sampleUnit); !status.ok()) return status;
  if (!o.sections.empty()) {
    // importOutlines asks only the first section whether there are areas to add, and a section
    // without one would enter the sum as 0. A mixture is therefore refused here.
    const bool someWithout = std::any_of(o.sections.begin(), o.sections.end(), [](const SectionScale& section) {
      return section.areaSource == MeasuredAreaSource::Empty;
    });
    const bool someWith = std::any_of(o.sections.begin(), o.sections.end(), [](const SectionScale& section) {
      return section.areaSource != MeasuredAreaSource::Empty;
    });
    if (someWith && someWithout)
      return core::Status::error("Give every table its measured area, or none of them: the areas add up");
  }
  // Written as a negation so that a value that is not a number is refused as well.
  if (!(o.minimumSize >= 0)) return core::Status::error("The minimum size must not be negative");
  if (!core::withinRange(o.minimumSize))
    return core::Status::error(core::tooLargeMessage(core::formatGeneral(o.minimumSize, NoteDigits)));
  if (o.dataSet != 1 && o.dataSet != 2) return core::Status::error("The data set is 1 or 2");
  if (o.semiAxes && given(o.columns.aspectRatio))
    return core::Status::error(
        "Semi-axes are doubled in length and width columns; sizes from an aspect ratio are whole");
  return {};
}

// The user's choice of lengths or aspect ratios comes first, then ImageJ's names in the order
// Major, Feret, Area with AR. The other columns begin with a default that fits the lengths, and
// resolve replaces it where a choice was made. The result holds names as the given table writes
// them; importOutlines applies those of the first table to all.
core::Checked<ColumnNames> chooseColumns(const files::ResultTable& table, const std::string& tableName,
                                         const ColumnChoices& choices, const ColumnNames& options) {
  ColumnNames n;
  if (given(choices.aspectRatio) && given(choices.length))
    return core::Status::error("Choose either a column of lengths or one of aspect ratios, not both");
  // An empty name switches a column off. That is possible for the widths, angles, positions and
  // areas, but not for the lengths.
  if (choices.length && choices.length->empty()) return core::Status::error("The lengths need a column");

  if (given(choices.length)) {
    if (auto status = resolve(table, tableName, choices.length, n.length, options.length); !status.ok()) return status;
    // Only a default: a chosen width replaces it further down, and an empty choice clears it.
    n.width = partnerOf(table, n.length);
  } else if (given(choices.aspectRatio)) {
    if (auto status = resolve(table, tableName, choices.aspectRatio, n.aspectRatio, options.aspectRatio); !status.ok())
      return status;
  } else if (table.findColumn("Major")) {
    // Without a Minor column the width stays empty, and the import goes on with lengths alone.
    n.length = firstPresent(table, {"Major"});
    n.width = firstPresent(table, {"Minor"});
  } else if (table.findColumn("Feret")) {
    n.length = firstPresent(table, {"Feret"});
    n.width = firstPresent(table, {"MinFeret"});
  } else if (!choices.aspectRatio && table.findColumn("AR") && table.findColumn("Area")) {
    // Reached only with the choice of an aspect ratio unset; an empty choice rules out this pair.
    // The width stays empty, as importOutlines works out both sizes from area and ratio.
    n.aspectRatio = firstPresent(table, {"AR"});
  } else if (!table.hasHeader) {
    // Comes after the search for ImageJ's names, so a table without a header row still passes if
    // its columns bear such names.
    return unnamedColumns(table, tableName, options);
  } else {
    return core::Status::error(
        quoted(tableName) + " has no column of lengths (ImageJ's Major, Feret, or Area with AR); its columns are: " +
        columnList(table) + ". Choose the column of lengths" +
        (options.length.empty() ? "" : " with " + options.length + " (its name, or its number)"));
  }
  // With an aspect ratio the width follows from the length, so a chosen width column is not looked
  // at.
  if (n.aspectRatio.empty())
    if (auto status = resolve(table, tableName, choices.width, n.width, options.width); !status.ok()) return status;

  // The angle that belongs to the lengths: the Feret diameter's own, else the ellipse's.
  n.angle = files::comparableColumnName(n.length) == "feret" ? firstPresent(table, {"FeretAngle", "Angle"})
                                                             : firstPresent(table, {"Angle", "FeretAngle"});
  if (auto status = resolve(table, tableName, choices.angle, n.angle, options.angle); !status.ok()) return status;

  // The default positions are taken as a whole pair: a table with X but no Y goes on to XM and YM,
  // and one with neither pair is imported without positions.
  if (!choices.x && !choices.y) {
    for (auto [x, y] : {std::pair{"X", "Y"}, {"XM", "YM"}})
      if (n.x.empty() && table.findColumn(x) && table.findColumn(y)) {
        n.x = firstPresent(table, {x});
        n.y = firstPresent(table, {y});
      }
  } else {
    // Both choices are resolved before a partner is looked for, since the partner is found by the
    // resolved name: XM chosen for X alone brings YM. An empty choice of one with the other unset
    // finds no partner, so both stay empty and the positions are left out.
    if (auto status = resolve(table, tableName, choices.x, n.x, options.x); !status.ok()) return status;
    if (auto status = resolve(table, tableName, choices.y, n.y, options.y); !status.ok()) return status;
    if (!choices.y) n.y = partnerOf(table, n.x);
    if (!choices.x) n.x = partnerOf(table, n.y);
  }
  if (n.x.empty() != n.y.empty()) return core::Status::error("The positions need both an X and a Y column");

  n.area = firstPresent(table, {"Area"});
  if (auto status = resolve(table, tableName, choices.area, n.area, options.area); !status.ok()) return status;
  if (!n.aspectRatio.empty() && n.area.empty())
    return core::Status::error("Sizes from an aspect ratio need the outlines' areas: choose the column of areas");
  return n;
}

// Goes by the name of the length column. The kept type is taken over only where it agrees with the
// columns: for lengths called Major, EllipseMinor stays if there are widths, and other types,
// apart from the equivalent diameter handled first, become EllipseMajor.
core::MeasurementType measurementOf(const ColumnNames& columns, bool semiAxes,
                                    std::optional<core::MeasurementType> kept) {
  using core::MeasurementType;
  // The circle of the outline's area needs only the areas.
  if (kept == MeasurementType::EquivalentDiameter && !columns.area.empty()) return *kept;
  const std::string length = files::comparableColumnName(columns.length);
  // An aspect ratio counts as widths, because importOutlines calculates the width from it.
  const bool widths = !columns.width.empty() || !columns.aspectRatio.empty();
  if (!columns.aspectRatio.empty() || length == "major" || semiAxes)
    return widths && kept == MeasurementType::EllipseMinor ? MeasurementType::EllipseMinor
                                                           : MeasurementType::EllipseMajor;
  if (length == "feret") return MeasurementType::MaxLength;
  if (length == "width" || length == "height")
    return widths && kept == MeasurementType::BoxWidth ? MeasurementType::BoxWidth : MeasurementType::BoxLength;
  // A length column of any other name does not say how it was measured, so the kept type stands,
  // unless it measures widths and the table has none.
  if (kept && core::isWidthMeasure(*kept) && !widths) return MeasurementType::BoxLength;
  return kept.value_or(MeasurementType::BoxLength);
}

core::MeasurementType measurementOf(const ColumnNames& columns, const TableImportOptions& options,
                                    std::optional<core::MeasurementType> kept) {
  using core::MeasurementType;
  // The option has three states: true sets the equivalent diameter, false drops it if it was the
  // kept type, and unset leaves the kept type alone. importOutlines refuses true without a column
  // of areas before it comes here.
  if (options.equivalentDiameter == true) kept = MeasurementType::EquivalentDiameter;
  if (options.equivalentDiameter == false && kept == MeasurementType::EquivalentDiameter) kept.reset();
  return measurementOf(columns, options.semiAxes, kept);
}

double angleFromImageJ(double degrees) {
  // std::fmod keeps the sign of its first argument: 190 gives 10, while -30 stays -30 and becomes
  // 150 in the next step.
  double angle = std::fmod(degrees, 180.0);
  if (angle < 0) angle += 180;
  // A tiny negative remainder such as -1E-20 gives exactly 180 when 180 is added, which lies
  // outside the range from 0 up to 180.
  if (angle >= 180) angle -= 180;
  return angle + 0.0;  // never -0
}

// Works on the tables alone and does not touch the window. The outlines of all tables go into one
// list, in which those of table k run from firstOutline[k] to the start of the next table; the
// shift of the sections and the notes rely on that. One bad cell ends the whole import, not only
// its row.
core::Checked<ImportedDataSet> importOutlines(const std::vector<NamedTable>& tables, const TableImportOptions& o,
                                              std::optional<core::MeasurementType> kept, char sep) {
  if (auto status = checkOptions(o); !status.ok()) return status;
  if (tables.empty()) return core::Status::error("No table to import");
  auto names = chooseColumns(tables.front().table, tables.front().fileName, o.columns, o.columnOptions);
  if (!names.ok()) return names.status();
  const ColumnNames& n = *names;

  ImportedDataSet d;
  // placeOutlines goes by these flags, not by the values, since an outline without a column of
  // areas has the area 0 too. For the position X is enough, as chooseColumns returns X and Y
  // together or neither.
  d.hasWidth = !n.width.empty() || !n.aspectRatio.empty();
  d.hasArea = !n.area.empty();
  d.hasAngle = !n.angle.empty();
  d.hasPosition = !n.x.empty();
  if (o.equivalentDiameter == true && n.area.empty())
    return core::Status::error(
        "The equivalent circle diameter is that of the outlines' areas: choose the column of areas");
  d.measurement = measurementOf(n, o, kept);

  if (!o.sections.empty() && o.sections.size() != tables.size())
    return core::Status::error(std::to_string(tables.size()) + " tables but the scales of " +
                               std::to_string(o.sections.size()) + ": give one for each table, or one for all");
  const bool byLength = o.minimumMeasure == MinimumSizeMeasure::Length;
  size_t rows = 0;
  for (const NamedTable& t : tables) rows += t.table.rowCount();
  d.outlines.reserve(rows);

  // Each list gets one entry per table, also for a table without rows, so that k means the same
  // table in all of them.
  std::vector<Extent> extents;
  std::vector<PositionBox> boxes;
  std::vector<size_t> firstOutline;
  for (size_t k = 0; k < tables.size(); ++k) {
    const NamedTable& t = tables[k];
    const SectionScale section = sectionOf(o, k);
    const double scale = lengthScale(o.unit, section.pixelSize, o.sampleUnit);
    // Only lengths and widths are doubled for semi-axes; positions take the plain scale and areas
    // its square. With a scale of 0.5, a semi-axis of 10 becomes a length of 10, a position of 10
    // becomes 5 and an area of 10 becomes 2.5.
    const double axisScale = scale * (o.semiAxes ? 2 : 1);
    const double areaScale = scale * scale;
    ColumnIndices c;
    // Looked up anew for each table, since the same names may stand in another order there.
    if (auto status = findColumns(t.table, t.fileName, n, c); !status.ok()) return status;
    RowReader read(t.table, t.fileName);
    Extent& extent = extents.emplace_back();
    PositionBox& box = boxes.emplace_back();
    firstOutline.push_back(d.outlines.size());
    for (size_t row = 0; row < t.table.rowCount(); ++row) {
      read.startRow(row);
      ImportedOutline outline;
      // Read before the sizes, because the aspect ratio needs the area; chooseColumns makes sure
      // that there is one in that case.
      if (c.area) outline.area = read.scaled(*c.area, areaScale);
      if (c.aspectRatio) {
        // A ratio has no unit, hence the factor 1; going through scaled still gives it the range
        // check.
        const double aspectRatio = read.scaled(*c.aspectRatio, 1);
        if (!(aspectRatio > 0)) read.fail(*c.aspectRatio, "an aspect ratio must be larger than 0");
        if (outline.area < 0) read.fail(*c.area, "an area must not be negative");
        // An ellipse has the area pi / 4 x length x width, and the width is length / ratio. An
        // area of about 3.1416 with a ratio of 4 gives a length of 4 and a width of 1.
        outline.length = std::sqrt(4 * outline.area * aspectRatio / std::numbers::pi);
        // A ratio that was refused is not divided by; the row ends the import below.
        outline.width = aspectRatio > 0 ? outline.length / aspectRatio : 0;
        // Area and ratio may each be in range and the length not: 1E15 for both gives about
        // 1.13E15.
        if (!read.failed() && !core::withinRange(outline.length))
          read.fail(*c.aspectRatio, RowReader::beyondRange(t.table.cell(row, *c.aspectRatio)));
      } else {
        outline.length = read.scaled(*c.length, axisScale);
        if (outline.length < 0) read.fail(*c.length, "a length must not be negative");
        if (c.width) {
          outline.width = read.scaled(*c.width, axisScale);
          if (outline.width < 0) read.fail(*c.width, "a width must not be negative");
        }
      }
      // Length is the long dimension, whichever column holds it.
      if (outline.width > outline.length) std::swap(outline.length, outline.width);
      if (c.angle) outline.angle = angleFromImageJ(read.scaled(*c.angle, 1));
      if (c.x) outline.x = read.scaled(*c.x, scale);
      if (c.y) outline.y = read.scaled(*c.y, scale);
      // One test for the whole row is enough, as the reader keeps its first failure.
      if (read.failed()) return read.status();

      // Comes after the cells have been checked, so an unreadable number stops the import even in
      // an outline that would be left out as too small. An outline that is left out widens neither
      // the extent nor the box.
      if (o.minimumSize > 0) {
        const double size =
            byLength ? outline.length
                     : core::equivalentDiameter(outline.length, outline.width, outline.area, d.hasArea, d.hasWidth);
        // An outline of exactly the minimum size stays.
        if (size < o.minimumSize) {
          ++d.dropped;
          continue;
        }
      }
      // A length of 0 passes the tests for negative values and is refused here. With a minimum
      // length above 0 it does not get this far, but counts as dropped.
      if (!(outline.length > 0)) {
        read.fail(c.length ? *c.length : *c.aspectRatio, "a length must be larger than 0");
        return read.status();
      }
      // Half the length goes to either side whatever the angle, so the outline's direction plays
      // no part in the spacing.
      extent.left = std::min(extent.left, outline.x - outline.length / 2);
      extent.right = std::max(extent.right, outline.x + outline.length / 2);
      box.widen(outline.x, outline.y, outline.length);
      d.outlines.push_back(outline);
    }
    // The image's own edges replace the ends found from the outlines. This comes after the rows,
    // which would otherwise widen it again, and it gives an image without outlines its place in
    // the line too.
    if (section.areaSource == MeasuredAreaSource::ImageSize) extent = {0, section.imageWidth * scale};
  }

  const char* unit = unitName(o.sampleUnit);
  if (d.outlines.empty()) {
    if (d.dropped > 0)
      return core::Status::error("Every outline is smaller than the minimum size of " + noteNumber(o.minimumSize, sep) +
                                 " " + unit + ". Nothing was imported");
    return core::Status::error(tables.size() == 1 ? quoted(tables.front().fileName) + " holds no rows of measurements"
                                                  : std::string("The tables hold no rows of measurements"));
  }

  // Each section right of the one before, a twentieth of that one's width apart.
  std::vector<double> offsets(tables.size(), 0.0);
  if (d.hasPosition) {
    // The section placed last, with its shift included. It is unset until the first section that
    // is not empty, and that one stays where it is.
    std::optional<Extent> before;
    for (size_t k = 0; k < tables.size(); ++k) {
      // An empty section takes up no room: the next one goes beside the last that was placed.
      if (extents[k].empty()) continue;
      // After a section from 0 to 100, one from 10 to 60 is shifted by 100 + 5 - 10 = 95 and then
      // runs from 105 to 155.
      if (before) offsets[k] = before->right + (before->right - before->left) / 20 - extents[k].left;
      before = Extent{extents[k].left + offsets[k], extents[k].right + offsets[k]};
      const size_t end = k + 1 < tables.size() ? firstOutline[k + 1] : d.outlines.size();
      double farthest = 0;
      for (size_t i = firstOutline[k]; i < end; ++i) {
        d.outlines[i].x += offsets[k];
        farthest = std::max(farthest, std::abs(d.outlines[i].x));
      }
      // The shift may take positions each within range beyond it, which Calculate refuses.
      if (!core::withinRange(farthest))
        return core::Status::error(
            quoted(tables[k].fileName) + ", placed right of the section before it, has X-centres up to " +
            noteNumber(farthest, sep) + " " + unit +
            ": larger than the program calculates with (numbers up to 1E15). Nothing was imported");
    }
  }

  bool estimated = false;
  // One estimated section is enough to mark the whole area as estimated, which makes takeOutlines
  // warn the user.
  for (size_t k = 0; k < tables.size(); ++k) estimated |= sectionOf(o, k).areaSource == MeasuredAreaSource::Estimate;
  if (estimated && !d.hasPosition)
    return core::Status::error("The measured area can be estimated only from the outlines' positions, and " +
                               quoted(tables.front().fileName) + " has no X and Y columns");
  std::vector<double> areas(tables.size(), 0.0);
  // The boxes were taken before the sections were shifted, which makes no difference to their
  // areas.
  for (size_t k = 0; k < tables.size(); ++k)
    if (auto area = sectionArea(sectionOf(o, k), o.unit, o.sampleUnit, boxes[k].area())) areas[k] = *area;
  // An area typed for all tables is their total and must not be added up: 50 typed for three
  // tables stays 50 and does not become 150.
  const bool together = o.sections.empty() && o.areaSource == MeasuredAreaSource::Typed;
  // Without an area in the first section the measured area stays unset, not 0. checkOptions has
  // made sure that the other sections have none either.
  if (together)
    d.measuredArea = areaInSampleUnit(o.measuredArea, o.measuredAreaUnit, o.pixelSize, o.sampleUnit);
  else if (sectionOf(o, 0).areaSource != MeasuredAreaSource::Empty)
    d.measuredArea = std::accumulate(areas.begin(), areas.end(), 0.0);
  // Tested on the total, since areas that are each in range can add up to more.
  if (d.measuredArea && !core::withinRange(*d.measuredArea))
    return core::Status::error("The measured area, " + noteNumber(*d.measuredArea, sep) + " " + unit +
                               "\u00B2, is larger than the program calculates with (numbers up to 1E15)");

  for (size_t k = 0; k < tables.size(); ++k) {
    const size_t end = k + 1 < tables.size() ? firstOutline[k + 1] : d.outlines.size();
    std::string note = "Imported from " + tables[k].fileName + " (" + outlines(end - firstOutline[k]) +
                       "): " + conversionNote(o, sectionOf(o, k).pixelSize, sep);
    // The section placed first and tables without positions have the offset 0 and get no such
    // remark.
    if (offsets[k] != 0)
      note += "; X-centre + " + noteNumber(offsets[k], sep) + " " + unit + ", beside the section before";
    d.notes.push_back(std::move(note));
  }
  d.notes.push_back(columnsNote(n, o.semiAxes));
  // The order of the cases matters: an area typed for all and an image size shared by all are
  // stated once, then comes the area of a single table, and only what is left is listed section by
  // section with the sum.
  if (together) {
    d.notes.push_back("Measured area: " + areaNote(sectionOf(o, 0), o.unit, o.sampleUnit, *d.measuredArea, sep));
  } else if (o.sections.empty() && o.areaSource == MeasuredAreaSource::ImageSize) {
    d.notes.push_back(
        "Measured area: " + std::string(tables.size() > 1 ? std::to_string(tables.size()) + " images" : "the image") +
        " of " + noteNumber(o.imageWidth, sep) + " x " + noteNumber(o.imageHeight, sep) + " " + unitName(o.unit));
  } else if (d.measuredArea && tables.size() == 1) {
    d.notes.push_back("Measured area: " + areaNote(sectionOf(o, 0), o.unit, o.sampleUnit, areas[0], sep));
  } else if (d.measuredArea) {
    for (size_t k = 0; k < tables.size(); ++k)
      d.notes.push_back("Measured area of " + tables[k].fileName + ": " +
                        areaNote(sectionOf(o, k), o.unit, o.sampleUnit, areas[k], sep));
    d.notes.push_back("Measured area: " + noteNumber(*d.measuredArea, sep) + " " + unit +
                      "\u00B2, the sum of the sections'");
  }
  d.areaEstimated = estimated;

  // The floor of the coarsest pixels: below it some section is drawn too coarsely.
  if (o.unit == TableUnit::Pixel && o.floorPixels > 0) {
    double coarsest = 0;  // micrometres per pixel
    // The largest pixel decides for all sections, as the sample has one floor: with pixels of 2
    // and 5 micrometres, 4 px make a floor of 20 micrometres, converted to the sample's unit.
    for (size_t k = 0; k < tables.size(); ++k) coarsest = std::max(coarsest, sectionOf(o, k).pixelSize);
    d.resolutionFloor = o.floorPixels * lengthScale(o.unit, coarsest, o.sampleUnit);
    d.notes.push_back(
        "Resolution floor: " + noteNumber(*d.resolutionFloor, sep) + " " + unit + ", " +
        noteNumber(o.floorPixels, sep) + " px of equivalent circle diameter" +
        (o.sampleUnit == SampleUnit::Pixel ? "" : " at " + noteNumber(coarsest, sep) + " \u00B5m a pixel") +
        "; the automatic selection starts above it");
  }
  if (d.dropped > 0)
    d.notes.push_back(outlines(static_cast<size_t>(d.dropped)) + " below " + noteNumber(o.minimumSize, sep) + " " +
                      unit + " (" + (byLength ? "length" : "equivalent circle diameter") + ") left out");

  return d;
}

// Writes the import into the sample as texts with the sample's decimal separator. The grid and the
// measured area belong to the data set, while the measurement type, resolution floor and notes are
// shared by both, so data set 2 must not simply overwrite them.
void placeOutlines(const ImportedDataSet& d, int dataSet, files::SampleDocument& sample) {
  core::TextGrid& grid = dataSet == 2 ? sample.outlines2 : sample.outlines1;
  const char sep = sample.decimalSeparator;
  auto text = [sep](double v) { return outlineText(v, sep); };
  // Emptied first, so that columns this import does not have keep nothing from an earlier one.
  files::emptyOutlineGrid(grid);
  files::growOutlineGrid(grid, static_cast<int>(d.outlines.size()));
  int row = 1;
  for (const ImportedOutline& o : d.outlines) {
    // Held as text because the width's cell is compared with it: 1 and 1.00000001 are equal as
    // written and so get no angle. It is moved into the grid last, once nothing needs it any more.
    std::string length = text(o.length);
    if (d.hasWidth) grid.set(row, files::WidthColumn, text(o.width));
    if (d.hasArea) grid.set(row, files::AreaColumn, text(o.area));
    // An outline as wide as long has no direction; its file keeps none either.
    if (d.hasAngle && grid.cell(row, files::WidthColumn) != length) grid.set(row, files::AngleColumn, text(o.angle));
    if (d.hasPosition) {
      grid.set(row, files::XColumn, text(o.x));
      grid.set(row, files::YColumn, text(o.y));
    }
    grid.set(row, files::LengthColumn, std::move(length));
    ++row;
  }
  std::string& area = dataSet == 2 ? sample.measuredArea2 : sample.measuredArea1;
  area = d.measuredArea ? core::formatGeneral(*d.measuredArea, OutlineDigits, sep) : std::string();
  if (dataSet == 1) sample.measurement = d.measurement;
  // Data set 2 keeps the coarser floor of the two.
  const std::optional<double> before = dataSet == 2 ? core::parseNumber(sample.resolutionFloor, sep) : std::nullopt;
  // If only one floor is known, that one stands; with neither the text becomes empty. For data set
  // 1 `before` stays unset, so the floor of an earlier sample does not outlast the import.
  const std::optional<double> floor = before && d.resolutionFloor ? std::max(*before, *d.resolutionFloor)
                                      : d.resolutionFloor         ? d.resolutionFloor
                                                                  : before;
  sample.resolutionFloor = floor ? core::formatGeneral(*floor, OutlineDigits, sep) : std::string();
  sample.notes.insert(sample.notes.end(), d.notes.begin(), d.notes.end());
}

namespace {

// What takeSampleSettings takes: a few values, where a whole sample would hold two empty
// data sets of 20001 rows.
struct SampleSettings {
  // The texts of rows 1 to 3 of the dimensions' first column; the array counts from 0, the rows
  // from 1.
  std::string dimensions[3];
  int roundness = 0;
  core::FabricType fabric = core::FabricType::Massive;
  int fabricQuality = 10;
  core::SectionOrientation sectionOrientation = core::SectionOrientation::Parallel;
  bool correctToPhaseAbundance = false;
  std::string phaseAbundance, vesiclePercent;
  core::SizeScaleKind scale = core::SizeScaleKind::Log10;
  std::string binsPerDecade;
  int log2Step = 1;
  std::string linearInterval;
  core::TextGrid customLimits;
  core::CorrectionKind correctionMethod = core::CorrectionKind::Standard;
  std::optional<core::MeasurementType> measurement;
};

SampleSettings settingsOf(const files::SampleDocument& from) {
  // The values are matched to the fields of SampleSettings by position. A new field needs its
  // value at the same place here and a line of its own in apply.
  return {{std::string(from.dimensions.cell(1, 1)), std::string(from.dimensions.cell(2, 1)),
           std::string(from.dimensions.cell(3, 1))},
          from.roundness,
          from.fabric,
          from.fabricQuality,
          from.sectionOrientation,
          from.correctToPhaseAbundance,
          from.phaseAbundance,
          from.vesiclePercent,
          from.scale,
          from.binsPerDecade,
          from.log2Step,
          from.linearInterval,
          from.customLimits,
          from.correctionMethod,
          from.measurement};
}

void apply(const SampleSettings& s, files::SampleDocument& to) {
  for (int row = 1; row <= 3; ++row) to.dimensions.set(row, 1, s.dimensions[row - 1]);
  to.roundness = s.roundness;
  to.fabric = s.fabric;
  to.fabricQuality = s.fabricQuality;
  to.sectionOrientation = s.sectionOrientation;
  to.correctToPhaseAbundance = s.correctToPhaseAbundance;
  to.phaseAbundance = s.phaseAbundance;
  to.vesiclePercent = s.vesiclePercent;
  to.scale = s.scale;
  to.binsPerDecade = s.binsPerDecade;
  to.log2Step = s.log2Step;
  to.linearInterval = s.linearInterval;
  to.customLimits = s.customLimits;
  to.correctionMethod = s.correctionMethod;
  to.measurement = s.measurement;
}

}  // namespace

// What SampleSettings does not hold keeps its value in `to`: the outlines, measured areas, notes
// and resolution floor.
void takeSampleSettings(const files::SampleDocument& from, files::SampleDocument& to) { apply(settingsOf(from), to); }

std::string estimatedAreaWarning(double area, SampleUnit unit, char sep) {
  return "The measured area, " + noteNumber(area, sep) + " " + unitName(unit) +
         "\u00B2, is estimated from the outlines' positions (the box around them), not measured: it is smaller than "
         "the section where the outlines do not reach its edges, and the numbers per area and the volume are then "
         "too high. Measure the area for results to publish.";
}

std::string summaryText(const ImportSummary& s, char sep) {
  std::string text = outlines(static_cast<size_t>(s.outlines)) + " from " +
                     (s.tables == 1 ? std::string("1 table") : std::to_string(s.tables) + " tables") +
                     " imported into data set " + std::to_string(s.dataSet) + ", measured as " +
                     core::measurementCaption(s.measurement);
  if (s.dropped > 0)
    text += "; " + outlines(static_cast<size_t>(s.dropped)) + " below " + noteNumber(s.minimumSize, sep) + " " +
            unitName(s.sampleUnit) + " left out";
  return text + ".";
}

// Reads without a layout, whereas importTables passes the one from its options.
std::optional<files::ResultTable> TableImport::preview(const std::string& path) {
  files::ResultTable table;
  if (!s_.report(files::readResultTableFile(path, table))) return std::nullopt;
  return table;
}

bool TableImport::takeSettingsFrom(const std::string& path) {
  WindowState& w = s_.view;
  // Read into a document of its own, so that a file that fails changes nothing in the window.
  files::SampleDocument settings;
  // The texts are copied into the window's sample as they are, so both documents need the same
  // separator.
  settings.decimalSeparator = w.sample.decimalSeparator;
  // The legacy reader goes first and says whether the file is XML; only then does the XML reader
  // get it.
  files::LegacyReadResult legacy = files::testAndReadLegacyFile(path, settings, false);
  files::SampleReadResult read = legacy.isXml ? files::readSampleXml(path, settings, false) : std::move(legacy.read);
  bool readable = !read.failed();
  // All messages are shown before the decision, and a single error among them is enough to refuse
  // the file.
  for (const files::FileMessage& m : read.messages) {
    s_.host.showMessage(m.kind == files::MessageKind::Error ? MessageKind::Error : MessageKind::Warning, m.text);
    if (m.kind == files::MessageKind::Error) readable = false;
  }
  if (!readable) return false;
  // The reader's value is two below the number of bins per decade, so 3 gives the text 5. It has
  // to be set before the settings are taken over.
  settings.binsPerDecade = std::to_string(read.log10ScaleValue + 2);
  takeSampleSettings(settings, w.sample);
  showFabric(w);
  w.modified = true;
  return true;
}

core::Status TableImport::checkDataSet(int dataSet) const {
  const WindowState& w = s_.view;
  // Data set 1 counts as there if its first row has a length or a width; only with both cells
  // empty is the import refused.
  if (dataSet == 2 && w.sample.outlines1.empty(1, files::LengthColumn) &&
      w.sample.outlines1.empty(1, files::WidthColumn))
    return core::Status::error("Data set 2 goes beside data set 1: open or import data set 1 first");
  return {};
}

// Comes last in an import, as nothing is refused from here on. clearSample does away with the old
// state, so what has to survive is taken out before it and put back after it, and placeOutlines
// has to follow both, because it adds to the notes and sets the measurement type.
void TableImport::takeOutlines(const ImportedDataSet& imported, int dataSet, const std::string& firstPath,
                               SampleUnit unit) {
  WindowState& w = s_.view;
  // What the window keeps through the reset: the settings always, the rest for data set 2.
  const SampleSettings settings = settingsOf(w.sample);
  // Moved out, since the old sample is about to be cleared. For data set 1 they are not put back.
  std::vector<std::string> notes = std::move(w.sample.notes);
  const std::string caption = w.caption, fileName = w.fileName;
  const bool intoSecond = dataSet == 2;
  files_.clearSample(intoSecond);
  apply(settings, w.sample);
  showFabric(w);
  if (intoSecond) {
    w.sample.notes = std::move(notes);
    w.caption = caption;
    w.fileName = fileName;
  } else {
    // Saved beside the first file, under its name: never over the file itself.
    const std::string name = files::fileNameOf(firstPath);
    // Only the last extension is replaced: rock.v2.txt becomes rock.v2.csd, and a name without a
    // dot is kept whole. Without a folder the slash is left out.
    w.fileName = (files::folderOf(firstPath).empty() ? "" : files::folderOf(firstPath) + "/") +
                 name.substr(0, name.rfind('.')) + ".csd";
    w.caption = "Granostereo Lab -- " + name;
    s_.calc.errorWeighting = true;
  }
  // An estimated area comes with measuredArea set, since checkOptions refuses sections of which
  // only some have an area.
  if (imported.areaEstimated)
    s_.host.showMessage(MessageKind::Warning,
                        estimatedAreaWarning(*imported.measuredArea, unit, w.sample.decimalSeparator));
  placeOutlines(imported, dataSet, w.sample);
  const int count = static_cast<int>(imported.outlines.size());
  (intoSecond ? w.input.pointCount2 : w.input.pointCount1).caption = std::to_string(count) + " points";
  // The index counts from 0, so this is data set 2; an import into data set 1 marks it as absent.
  s_.calc.sample.dataSets[1].present = intoSecond;
  w.modified = true;
}

bool TableImport::importTables(const std::vector<std::string>& paths, const TableImportOptions& options) {
  if (s_.running || paths.empty()) return false;
  // These two checks need no file, so their refusals come before any is read.
  if (!s_.report(checkOptions(options))) return false;
  if (!s_.report(checkDataSet(options.dataSet))) return false;
  WindowState& w = s_.view;

  std::vector<NamedTable> tables(paths.size());
  // All files are read before the first is converted, so one that cannot be read refuses the whole
  // import.
  for (size_t k = 0; k < paths.size(); ++k) {
    tables[k].fileName = files::fileNameOf(paths[k]);
    if (!s_.report(files::readResultTableFile(paths[k], tables[k].table, options.layout))) return false;
  }
  // The window's measurement type goes in as the kept one, for columns that leave the type open.
  const auto imported = importOutlines(tables, options, w.sample.measurement, w.sample.decimalSeparator);
  if (!s_.report(imported.status())) return false;
  takeOutlines(*imported, options.dataSet, paths.front(), options.sampleUnit);
  // Filled after takeOutlines, so that the measurement is the one the sample now has: after an
  // import into data set 2, that of data set 1 and not the import's own. A refused import leaves
  // the summary before it in place.
  last_ = {static_cast<int>(imported->outlines.size()),
           imported->dropped,
           static_cast<int>(tables.size()),
           options.dataSet,
           options.minimumSize,
           options.sampleUnit,
           w.sample.measurement.value_or(core::MeasurementType::BoxLength)};
  return true;
}

}  // namespace app
