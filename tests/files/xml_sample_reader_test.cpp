/*
 * Checks how the XML of a sample file fills a SampleDocument, and that the writer turns the
 * document back into the same bytes. Many tests build a short text with sampleXml and pass it to
 * readText, others read files of the data folder and compare them with the samples in the
 * fixtures. Each read has two results to look at: the document, which is filled in place and keeps
 * what the file doesn't replace, and the SampleReadResult with its outcome, messages, row counts
 * and amounts left out. In second-file mode the file's first data set goes into DS 2 of a document
 * already in use. The SampleFileSize tests cover the memory check before a read and samples larger
 * than the grids show.
 */
#include "files/xml_sample_reader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/intake.hpp"
#include "files/sample_fixtures.hpp"
#include "files/file_bytes.hpp"
#include "files/legacy_reader.hpp"
#include "files/memory_budget.hpp"
#include "files/sample_writer.hpp"

namespace {

using files::ReadOutcome;
using files::SampleReadResult;
using core::FabricType;
using core::MeasurementType;
using core::SectionOrientation;
using core::SizeScaleKind;

// The folder of the sample files, from a macro that has to expand to its path as a string.
const std::string data = GRANOSTEREO_TEST_DATA;

// The name "s.csd" appears in the messages for text that can't be parsed. The document is the
// caller's and isn't cleared here, so a test can fill it first and see what a read leaves alone.
SampleReadResult readText(const std::string& xml, files::SampleDocument& c, bool secondFileMode = false) {
  return files::readSampleXmlText(xml, "s.csd", c, secondFileMode);
}

// A file with the given parts inside CSD_data.
std::string sampleXml(const std::string& sampleData, const std::string& rest,
                      const std::string& scale = "<scale><scale_type>log10</scale_type></scale>") {
  // The fabric and scale elements are there because a read without them ends as Incomplete. A data
  // set is not added: a test that needs a complete file passes at least "<size1/>" as the rest.
  return "<?xml version=\"1.0\"?>\n<CSD_data>\n<sample_data>\n<fabric>M</fabric>\n" + sampleData + "</sample_data>\n" +
         scale + "\n" + rest + "</CSD_data>\n";
}

TEST(XmlSampleReader, ReadsBackWhatTheWriterWroteAndWritesTheSameBytesAgain) {
  for (const char* name : {"raw_sample.csd", "freq_sample.csd"}) {
    const std::string original = fixtures::bytesOf(data + "/" + name);
    files::SampleDocument c;
    SampleReadResult result = files::readSampleXml(data + "/" + name, c, false);
    ASSERT_FALSE(result.failed()) << name;
    EXPECT_TRUE(result.messages.empty()) << name;
    // The text depends on the name and version passed in, so both must be those the stored file
    // was saved with. The name "A&B.csd" also takes an ampersand through the writer. One side of
    // the comparison is a std::string because two char pointers would compare addresses.
    EXPECT_EQ(*files::sampleFileText(c, name == std::string("raw_sample.csd") ? "A&B.csd" : "freq.csd", "1.61"), original)
        << name;
  }
}

TEST(XmlSampleReader, FillsTheControlsOfARawSample) {
  files::SampleDocument c;
  SampleReadResult result = files::readSampleXml(data + "/raw_sample.csd", c, false);
  files::SampleDocument expected = fixtures::rawSample();
  // Without this the expected document would carry a value that the reader alone doesn't supply.
  expected.binsPerDecade = c.binsPerDecade;  // the Open workflow sets it from the scale value
  EXPECT_EQ(c.outlines1, expected.outlines1);
  EXPECT_EQ(c.outlines2, expected.outlines2);
  EXPECT_EQ(c.dimensions, expected.dimensions);
  EXPECT_EQ(c.notes, expected.notes);
  // The tuples stand in their own parentheses because the macro would take the commas inside the
  // braces for separators of its arguments.
  EXPECT_EQ((std::tuple{c.fabric, c.fabricQuality, c.sectionOrientation, c.roundness, c.correctToPhaseAbundance, c.phaseAbundance,
                        c.vesiclePercent, c.measuredArea1, c.measuredArea2, c.measurement}),
            (std::tuple{FabricType::Foliated, 7, SectionOrientation::Normal, 4, true, std::string("12.5"), std::string("5"),
                        std::string("100"), std::string("50"), std::optional(MeasurementType::BoxLength)}));
  // The counts are rows with an outline: two in DS 1, one in DS 2, and none of frequency data in a
  // raw sample.
  EXPECT_EQ((std::tuple{result.ds1Count, result.ds2Count, result.frequencyRowCount, result.log10ScaleValue}),
            (std::tuple{2, 1, 0, 3LL}));
  // An optional compared with true: an absent value fails as well as false does.
  EXPECT_EQ(result.errorWeighting, true);
  EXPECT_FALSE(result.holdsFrequencyData);
}

TEST(XmlSampleReader, FillsTheControlsOfAFrequencySample) {
  files::SampleDocument c;
  SampleReadResult result = files::readSampleXml(data + "/freq_sample.csd", c, false);
  EXPECT_EQ(c.frequencyData, fixtures::frequencySample().frequencyData);
  EXPECT_EQ(c.customLimits, fixtures::frequencySample().customLimits);
  EXPECT_EQ(c.scale, SizeScaleKind::Custom);
  EXPECT_EQ(c.measurement, MeasurementType::BoxWidth);
  EXPECT_EQ(c.frequencyArea, "20");
  // The second row has a size but no count, "5" and "", and is still counted.
  EXPECT_EQ(result.frequencyRowCount, 2);
  // False is a value read here, not a missing one: the second-file test below expects no value at
  // all for a raw sample.
  EXPECT_EQ(result.errorWeighting, false);
  EXPECT_TRUE(result.holdsFrequencyData);
}

// "NaN", with or without the writer's blank, is an empty field; other texts that are no
// number stay for the page to show and Calculate to quote.
TEST(XmlSampleReader, NormalisesNumbersToTheUsersSeparator) {
  // One text mixes both separators and is read twice, for a user with a comma and for one with a
  // point. "1.5" becomes "1,5" for the first, and "1,25" becomes "1.25" for the second.
  const std::string xml = sampleXml(
      "<short>1.5</short><inter>NaN</inter><long> 2.0 </long><phase_vol>NaN </phase_vol><vesicle_correction>1,25</vesicle_correction>\n",
      "<size1><area>1.000.5</area><outline><col1>2.5 </col1><col2>1.2 </col2><col3>NaN </col3><X>3 </X><Y>4.5 </Y>"
      "<note> a.b </note></outline></size1>\n",
      "<scale><scale_type>custom</scale_type><interval> 0.5</interval><bin_list> \"10.5\", \"5\",2.5 ,\"NaN\",\"nan\"</bin_list></scale>");
  files::SampleDocument comma;
  comma.decimalSeparator = ',';
  readText(xml, comma);
  EXPECT_EQ(comma.dimensions.cell(1, 1), "1,5");
  EXPECT_EQ(comma.dimensions.cell(2, 1), "");
  EXPECT_EQ(comma.dimensions.cell(3, 1), "2,0");
  EXPECT_EQ(comma.phaseAbundance, "");
  EXPECT_EQ(comma.vesiclePercent, "1,25");
  // In "1.000.5" the first point turns into a comma and the second stays, so the text is still no
  // number and can be shown as it is.
  EXPECT_EQ(comma.measuredArea1, "1,000.5") << "only the first point changes";
  EXPECT_EQ(comma.linearInterval, "0,5");
  // Rows count from 1. Items may be quoted or bare with blanks around them; "NaN" gives an empty
  // cell while "nan" stays as text. The sixth, empty limit shows that nothing follows the five
  // items of the list.
  for (int r = 1; const char* limit : {"10,5", "5", "2,5", "", "nan", ""})
    EXPECT_EQ(comma.customLimits.cell(r++, 0), limit);
  EXPECT_EQ(comma.outlines1.cell(1, files::LengthColumn), "2,5");
  EXPECT_EQ(comma.outlines1.cell(1, files::AreaColumn), "");
  EXPECT_EQ(comma.outlines1.cell(1, files::YColumn), "4,5");
  EXPECT_EQ(comma.outlines1.cell(1, files::NotesColumn), " a.b") << "notes are text, less the writer's blank";

  files::SampleDocument point;
  readText(xml, point);
  EXPECT_EQ(point.dimensions.cell(1, 1), "1.5");
  EXPECT_EQ(point.dimensions.cell(3, 1), "2.0");
  EXPECT_EQ(point.vesiclePercent, "1.25");
}

// Earlier versions wrote "NaN" where nothing was measured (here every area, some angles
// and the phase abundance): those fields open empty and are saved empty.
TEST(XmlSampleReader, NaNCellsOfAnEarlierVersionOpenEmptyAndAreSavedEmpty) {
  files::SampleDocument c;
  SampleReadResult result = files::readSampleXml(data + "/nan_cells.csd", c, false);
  ASSERT_FALSE(result.failed());
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(result.ds1Count, 12);
  EXPECT_EQ(c.phaseAbundance, "");
  for (int row = 1; row <= 12; ++row) {
    EXPECT_EQ(c.outlines1.cell(row, files::AreaColumn), "") << row;
    // The angles are missing in rows 1, 4, 7 and 10.
    EXPECT_EQ(c.outlines1.cell(row, files::AngleColumn).empty(), row % 3 == 1) << row;
  }
  // Compared with a second stored file and not with the source, since the saved text has empty
  // fields where the source has "NaN".
  EXPECT_EQ(*files::sampleFileText(c, "nan_cells.csd", "1.61"), fixtures::bytesOf(data + "/nan_cells_saved.csd"));
}

TEST(XmlSampleReader, ReadsTheSizeScale) {
  struct Case {
    const char* scale;
    SizeScaleKind page;
    int log2Item;
    long long log10Value;
  };
  // One scale_val serves both scales. The value 7 is kept as the log10 value but selects no log2
  // step, which stays at 1. Without the element the log10 value is 3.
  const Case cases[] = {
      {"<scale_type>log2</scale_type><scale_val>2</scale_val>", SizeScaleKind::Log2, 2, 2},
      {"<scale_type>log10</scale_type><scale_val> 6 </scale_val>", SizeScaleKind::Log10, 1, 6},
      {"<scale_type>lin</scale_type><interval>5</interval>", SizeScaleKind::Linear, 1, 3},
      {"<scale_type>custom</scale_type>", SizeScaleKind::Custom, 1, 3},
      {"<scale_type>log2</scale_type><scale_val>7</scale_val>", SizeScaleKind::Log2, 1, 7},
      {"<scale_type>other</scale_type>", SizeScaleKind::Linear, 1, 3},
      {"", SizeScaleKind::Linear, 1, 3},
  };
  for (const Case& test : cases) {
    files::SampleDocument c;
    // A known page to start from, so that the two cases with an unknown or absent scale_type don't
    // depend on the document's default.
    c.scale = SizeScaleKind::Linear;
    SampleReadResult result = readText(sampleXml("", "<size1/>", std::string("<scale>") + test.scale + "</scale>"), c);
    EXPECT_EQ((std::tuple{c.scale, c.log2Step, result.log10ScaleValue}), (std::tuple{test.page, test.log2Item, test.log10Value}))
        << test.scale;
  }
}

TEST(XmlSampleReader, TheTextOfAnElementIsItsFirstChild) {
  files::SampleDocument c;
  // The CDATA section is the first child of short, so the 9 after it is ignored. The first child
  // of inter is an element, so the 3 behind it isn't read, and long ends at its inner element with
  // "4".
  readText(sampleXml("<short><![CDATA[2.5]]>9</short><inter><x>7</x>3</inter><long>4<x/>5</long>\n", "<size1/>"), c);
  EXPECT_EQ(c.dimensions.cell(1, 1), "2.5");
  EXPECT_EQ(c.dimensions.cell(2, 1), "") << "an element comes first";
  EXPECT_EQ(c.dimensions.cell(3, 1), "4");
  files::SampleDocument notes;
  // Each child element with text gives a line, whether li or p. The li whose first child is an
  // element has no text by the same rule and adds no line, not even an empty one.
  readText(sampleXml("", "<size1/><notes>loose<li>one</li>text<li><b>x</b></li><p>two</p></notes>"), notes);
  EXPECT_EQ(notes.notes, (std::vector<std::string>{"one", "two"})) << "text between the lines is no line";
}

TEST(XmlSampleReader, ReadsTheParameters) {
  files::SampleDocument c;
  // Numbers outside their range are brought to its nearest end: quality 15 gives 10 and roundness
  // -3 gives 0. Blanks around a value are ignored, and an empty short element reads as "1.0".
  readText(sampleXml("<quality>15</quality><roundness> -3 </roundness><orientation>Normal</orientation>"
                     "<vpa_correction> correct </vpa_correction><short></short>\n",
                     "<size1/>"),
           c);
  EXPECT_EQ((std::tuple{c.fabricQuality, c.roundness, c.sectionOrientation, c.correctToPhaseAbundance, c.dimensions.cell(1, 1)}),
            (std::tuple{10, 0, SectionOrientation::Normal, true, std::string("1.0")}));
  files::SampleDocument other;
  // An unknown orientation gives Parallel, and a correction word other than "correct" gives false;
  // neither stops the read.
  readText(sampleXml("<orientation>X</orientation><vpa_correction>yes</vpa_correction>", "<size1/>"), other);
  EXPECT_EQ((std::tuple{other.sectionOrientation, other.correctToPhaseAbundance}),
            (std::tuple{SectionOrientation::Parallel, false}));
}

TEST(XmlSampleReader, ReadsTheCorrectionMethod) {
  // The text is matched with its blanks trimmed. An unknown word and a missing element both give
  // Standard, so a file without the element can still be read.
  struct Case {
    const char* element;
    core::CorrectionKind method;
  };
  using core::CorrectionKind;
  for (const Case& c : {Case{"<correction_method> full_kernel </correction_method>", CorrectionKind::FullKernel},
                        Case{"<correction_method>standard</correction_method>", CorrectionKind::Standard},
                        Case{"<correction_method>other</correction_method>", CorrectionKind::Standard},
                        Case{"", CorrectionKind::Standard}}) {
    files::SampleDocument sample;
    readText(sampleXml(std::string("<vesicle_correction>0</vesicle_correction>") + c.element, "<size1/>"), sample);
    EXPECT_EQ(sample.correctionMethod, c.method) << c.element;
  }
}

TEST(XmlSampleReader, ReadsOutlinesAsTheFileOrdersThem) {
  files::SampleDocument c;
  SampleReadResult result = readText(
      sampleXml("", "<size1><data_type><col1>ELL_MAJOR</col1></data_type>"
                    "<outline><col1>3 </col1><col2>3 </col2><orient>45 </orient></outline>"
                    "<outline><col1>3 </col1><col2>2 </col2><orient>45 </orient></outline>"
                    "<outline><col2>9 </col2><note>n </note></outline>"
                    "<outline><col1>4 </col1></outline>"
                    "<outline><col3>1 </col3></outline>"
                    "</size1>"),
      c);
  EXPECT_EQ(c.measurement, MeasurementType::EllipseMajor);
  // Five outlines but three rows counted, because a row is complete once a length arrives. The
  // third outline writes width 9 and its note into row 3 without moving on, and the fourth adds
  // length 4 to the same row. The fifth has an area alone: it fills row 4, which stays uncounted.
  EXPECT_EQ(result.ds1Count, 3);
  EXPECT_EQ(c.outlines1.cell(1, files::AngleColumn), "") << "as wide as long: no direction";
  EXPECT_EQ(c.outlines1.cell(2, files::AngleColumn), "45");
  EXPECT_EQ((std::vector{c.outlines1.cell(3, 1), c.outlines1.cell(3, 2), c.outlines1.cell(3, 7)}),
            (std::vector<std::string_view>{"4", "9", "n"}))
      << "an outline without a length gives its values to the next row";
  EXPECT_EQ(c.outlines1.cell(4, files::AreaColumn), "1");
  EXPECT_EQ(c.outlines1.cell(4, files::LengthColumn), "");
}

TEST(XmlSampleReader, AnUnknownKeySelectsNoMeasurement) {
  files::SampleDocument c;
  // In number_area the key is the text of data_type itself, whereas size1 holds it in a col1
  // element inside. A key that isn't known leaves the measurement empty instead of choosing a
  // default.
  readText(sampleXml("", "<number_area><data_type>Feret</data_type></number_area>"), c);
  EXPECT_FALSE(c.measurement);
}

TEST(XmlSampleReader, SecondFileModePutsTheFilesFirstDataSetIntoDS2) {
  files::SampleDocument source;
  // The lengths of fillOutlines end in .25 and the widths in .5, so no outline is as wide as long
  // and no angle is dropped on reading. The data sets differ in size, 120 and 7, so that taking
  // the wrong one shows in the count.
  fixtures::fillOutlines(source.outlines1, 120);
  fixtures::fillOutlines(source.outlines2, 7);
  source.measuredArea1 = "80";
  source.notes = {"other file"};
  source.roundness = 6;
  const std::string xml = *files::sampleFileText(source, "other.csd", "1.61");

  files::SampleDocument c;
  // The document already holds a sample: what belongs to DS 1 must survive the read, and the area
  // of DS 2 must be replaced.
  c.outlines1.setRow(1, {"9", "8"}, 1);
  c.measuredArea1 = "12";
  c.measuredArea2 = "1";
  SampleReadResult result = readText(xml, c, true);
  EXPECT_EQ(result.ds2Count, 120);
  EXPECT_EQ(result.ds1Count, 0);
  // A raw sample read as the second file leaves the error weighting undecided, so the caller's
  // choice can stand.
  EXPECT_FALSE(result.errorWeighting.has_value());
  EXPECT_EQ(c.outlines1.cell(1, 1), "9");
  EXPECT_EQ(c.outlines1.cell(2, 1), "");
  EXPECT_EQ(c.measuredArea1, "12");
  EXPECT_EQ(c.measuredArea2, "80");
  EXPECT_EQ(c.outlines2, source.outlines1) << "DS 2 of the other file is not read";
  // Notes and parameters such as the roundness don't belong to one data set, and they are taken
  // from the second file.
  EXPECT_EQ(c.notes, source.notes);
  EXPECT_EQ(c.roundness, 6);
}

TEST(XmlSampleReader, SecondFileModeLoadsFrequencyDataAndNeedsNoDataSet) {
  files::SampleDocument c;
  SampleReadResult frequency = files::readSampleXml(data + "/freq_sample.csd", c, true);
  EXPECT_FALSE(frequency.failed());
  EXPECT_EQ(frequency.errorWeighting, false);
  EXPECT_EQ(c.frequencyData.cell(1, 0), "10");
  files::SampleDocument empty;
  // The same text without size1 or number_area is Incomplete when it is read as the first file.
  EXPECT_FALSE(readText(sampleXml("", ""), empty, true).failed());
}

TEST(XmlSampleReader, ReportsWhatAFileLacks) {
  struct Case {
    std::string xml;
    ReadOutcome outcome;
    std::string message;
  };
  // An empty fabric element counts as missing. The position in the mismatch message counts from 0:
  // the text has 23 characters, and byte 22 is the last of them.
  const Case cases[] = {
      {"<CSD_data><scale/><size1/></CSD_data>", ReadOutcome::Incomplete, "The file has no sample_data element"},
      {"<CSD_data><sample_data><short>2</short></sample_data></CSD_data>", ReadOutcome::Incomplete, "The file has no fabric element"},
      {"<CSD_data><sample_data><fabric></fabric></sample_data></CSD_data>", ReadOutcome::Incomplete, "The file has no fabric element"},
      {"<CSD_data><sample_data><fabric>M</fabric></sample_data><size1/></CSD_data>", ReadOutcome::Incomplete,
       "The file has no scale element"},
      {sampleXml("", ""), ReadOutcome::Incomplete, "The file has no size1 or number_area element"},
      {sampleXml("<quality>high</quality>", "<size1/>"), ReadOutcome::Incomplete,
       "The quality element of the file is not a whole number: 'high'"},
      {sampleXml("<roundness>2.5</roundness>", "<size1/>"), ReadOutcome::Incomplete,
       "The roundness element of the file is not a whole number: '2.5'"},
      {sampleXml("", "<size1/>", "<scale><scale_val>x</scale_val></scale>"), ReadOutcome::Incomplete,
       "The scale_val element of the file is not a whole number: 'x'"},
      {"<CSD_data><sample_data>", ReadOutcome::NotParsed,
       "The file \"s.csd\" is not a readable sample file: Start-end tags mismatch at byte 22"},
      {"", ReadOutcome::NotParsed, "The file \"s.csd\" is not a readable sample file: No document element found at byte 0"},
  };
  for (const Case& test : cases) {
    files::SampleDocument c;
    SampleReadResult result = readText(test.xml, c);
    EXPECT_EQ(result.outcome, test.outcome) << test.xml;
    // Exactly one message is expected, since the read stops at the first thing it lacks. The
    // second case has neither fabric nor scale nor a data set, and fabric alone is named.
    EXPECT_EQ(result.messages, (std::vector<files::FileMessage>{{files::MessageKind::Error, test.message}})) << test.xml;
  }
}

TEST(XmlSampleReader, KeepsWhatWasReadBeforeAFailure) {
  files::SampleDocument c;
  // The missing fabric ends this read, but the notes and the short axis are already in the
  // document. A caller that must not keep half a sample has to read into a fresh one.
  readText("<CSD_data><notes><li>kept</li></notes><sample_data><short>2</short></sample_data></CSD_data>", c);
  EXPECT_EQ(c.notes, std::vector<std::string>{"kept"});
  EXPECT_EQ(c.dimensions.cell(1, 1), "2");
}

// What of a file lies beyond the grids is counted, for the warnings of its results.
TEST(XmlSampleReader, CountsWhatLiesBeyondTheGrids) {
  using Reason = core::DataLeftOut::Reason;
  using Part = core::DataLeftOut::Part;
  auto repeated = [](const std::string& item, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += item;
    return text;
  };
  // The scale element is left open, so that one text can add a bin_list to it and the other closes
  // it at once.
  const std::string start = "<?xml version=\"1.0\"?><CSD_data><sample_data><short>1</short><inter>2</inter>"
                            "<long>3</long><fabric>M</fabric><quality>10</quality><orientation>P</orientation>"
                            "<roundness>0</roundness></sample_data><scale><scale_type>custom</scale_type>";
  // The limits exceed the capacity by three: two more than the maximum in the repeated part and
  // one last item without a comma. Each pair of outlines has one with a length and one without, so
  // 20005 are counted and not 40010.
  const std::string outlines =
      start + "<bin_list>" + repeated("\"1\",", core::MaxCustomLimits + 2) + "\"1\"</bin_list></scale><size1>" +
      repeated("<outline><col1>2</col1></outline><outline><col2>1</col2></outline>", 20005) +
      "</size1></CSD_data>";
  for (const bool second : {false, true}) {
    files::SampleDocument c;
    const SampleReadResult r = files::readSampleXmlText(outlines, "big.csd", c, second);
    // The whole list is compared, so an entry for outlines would fail the test: the data sets grow
    // with the file, and the custom limits don't.
    EXPECT_EQ(r.leftOut, (std::vector<core::DataLeftOut>{{Reason::BeyondCapacity, Part::CustomLimits, 3}}))
        << (r.messages.empty() ? "" : r.messages[0].text);
    EXPECT_EQ(second ? r.ds2Count : r.ds1Count, 20005) << "a data set holds what the file holds";
  }
  // Each pair has a bin with a size and one without. The bins without a size aren't counted, so
  // five rows lie beyond the maximum and not more than double that.
  const std::string frequency =
      start + "</scale><number_area><area1>1</area1>" +
      repeated("<bin><bin_size>1</bin_size></bin><bin><num1>2</num1></bin>", core::MaxFrequencyRows + 5) +
      "</number_area></CSD_data>";
  files::SampleDocument c;
  EXPECT_EQ(files::readSampleXmlText(frequency, "f.csd", c, false).leftOut,
            (std::vector<core::DataLeftOut>{{Reason::BeyondCapacity, Part::FrequencyRows, 5}}));
}

TEST(XmlSampleReader, ExpandsOnlyThePredefinedEntities) {
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE CSD_data [<!ENTITY big \"0123456789\"><!ENTITY x \"&big;&big;\">]>\n"
      "<CSD_data><sample_data><fabric>L</fabric></sample_data><scale/><size1><outline><col1>2 </col1>"
      "<note>&x;&amp;&#65;</note></outline></size1><notes><li>R&amp;amp;D</li><li>&lt;</li></notes></CSD_data>";
  files::SampleDocument c;
  SampleReadResult result = readText(xml, c);
  EXPECT_FALSE(result.failed());
  // The entity declared in the DOCTYPE stays as the text "&x;", so nested declarations can't
  // multiply the text. The predefined "&amp;" and the character number 65 become "&" and "A".
  EXPECT_EQ(c.outlines1.cell(1, files::NotesColumn), "&x;&A");
  // Entities are decoded once: "R&amp;amp;D" gives "R&amp;D", which is not decoded again.
  EXPECT_EQ(c.notes, (std::vector<std::string>{"R&amp;D", "<"}));
}

// Reading is bounded by the memory it needs: a file too large to hold is refused before it
// is read, by both readers, and a sample larger than the grids show is read whole.
TEST(SampleFileSize, AFileTooLargeToHoldIsRefusedUnread) {
  fixtures::TempFolder folder;
  // Each file keeps a valid start, because the first bytes decide which of the two readers takes
  // it.
  const std::pair<std::string, std::string> starts[] = {{"huge.csd", "<?xml version=\"1.0\"?>\r\n<CSD_data>"},
                                                        {"huge.txt", "1 2 3\nM\n0\nP\n10\n0\nL\n"}};
  for (const auto& [name, start] : starts) {
    const std::string path = folder.file(name);
    fixtures::writeBytes(path, start);
    std::filesystem::resize_file(path, std::uintmax_t{1} << 40);  // a terabyte, sparse: the rest reads as zeros
    if (std::filesystem::file_size(path) != std::uintmax_t{1} << 40)
      GTEST_SKIP() << "this system makes no file larger than 4 GB (WebAssembly under Node)";
    files::SampleDocument c;
    files::LegacyReadResult legacy = files::testAndReadLegacyFile(path, c, false);
    // The order used for a file of unknown kind: the legacy reader looks first, and if it finds
    // XML its own result isn't used and the XML reader is called.
    SampleReadResult r = legacy.isXml ? files::readSampleXml(path, c, false) : legacy.read;
    EXPECT_EQ(r.outcome, ReadOutcome::NotOpened) << name;
    // Guards the access to the first message below.
    ASSERT_EQ(r.messages.size(), 1u) << name;
    // The amounts are matched as digits because the free memory differs between machines and runs.
    EXPECT_THAT(r.messages[0].text, testing::MatchesRegex("The file \"" + path +
                                                          "\" was not read: reading it needs about [0-9]+ MB of "
                                                          "memory, and only [0-9]+ MB are free"));
    // A refused file must leave the document as a new one.
    EXPECT_TRUE(c.outlines1 == files::SampleDocument().outlines1 && c.notes.empty()) << name;
  }
}

TEST(SampleFileSize, TheMessageRoundsTheNeedUpAndTheFreeMemoryDown) {
  constexpr std::uint64_t MB = 1 << 20;
  // A need of 3 MB and one byte is given as 4, and 2.5 MB free as 2. Rounding apart like this
  // keeps the need above the free memory in each refusal, even where they differ by a byte.
  EXPECT_EQ(files::checkMemoryFor("f.csd", 3 * MB + 1, 2 * MB + MB / 2).message(),
            "The file \"f.csd\" was not read: reading it needs about 4 MB of memory, and only 2 MB are free");
  // A need equal to the free memory is accepted.
  EXPECT_TRUE(files::checkMemoryFor("f.csd", 2 * MB, 2 * MB).ok());
  EXPECT_TRUE(files::checkMemoryFor("f.csd", 1000 * MB, std::nullopt).ok()) << "nothing known, nothing refused";
  EXPECT_GT(files::availableMemory().value_or(0), 0u) << "this system tells its memory";
}

TEST(SampleFileSize, ASampleLargerThanTheGridsShowIsReadWhole) {
  fixtures::TempFolder folder;
  files::SampleDocument large = fixtures::rawSample();
  // DS 1 goes far beyond the rows a grid shows, and DS 2 fills them exactly, which is the last
  // size that needs no growth.
  fixtures::fillOutlines(large.outlines1, 30000);
  fixtures::fillOutlines(large.outlines2, files::ShownOutlineRows);
  const std::string path = folder.file("large.csd");
  ASSERT_TRUE(files::writeSampleFile(large, path, "1.61").ok());
  files::SampleDocument c;
  SampleReadResult r = files::readSampleXml(path, c, false);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ((std::tuple{r.ds1Count, r.ds2Count}), (std::tuple{30000, files::ShownOutlineRows}));
  // The grids have a row 0 above the data: 30000 outlines need 30001 rows, while DS 2 keeps its
  // usual size.
  EXPECT_EQ((std::tuple{c.outlines1.rows(), c.outlines2.rows()}), (std::tuple{30001, files::OutlineGridRows}));
  // fillOutlines writes from column 1 on, so the number in column 0 comes from the grid's growth
  // and shows that it reached the last row.
  EXPECT_EQ(c.outlines1.cell(30000, 0), "30000");
  EXPECT_EQ(c.outlines1.cell(30000, files::NotesColumn), "n30000");
  EXPECT_TRUE(*files::sampleFileText(c, "large.csd", "1.61") == fixtures::bytesOf(path))
      << "saved again, the same file";
}

}  // namespace
