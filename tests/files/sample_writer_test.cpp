/*
 * Checks the text a sample is saved as and what a save does to the file and the document.
 * sampleFileText builds the text in memory and returns either it or an error status;
 * writeSampleFile puts it on disk and adds the path to a refusal. Tests of the format go mostly
 * through textOf with a document changed in a few fields, while those of the save work in a
 * TempFolder and read the bytes back. The format ends its lines in CR LF, which the expected
 * strings spell out.
 */
#include "files/sample_writer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/number_text.hpp"
#include "files/sample_fixtures.hpp"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const std::string data = GRANOSTEREO_TEST_DATA;

// Returns an empty string after a refusal, because a failed result has no text to take; the failed
// expectation has marked the test by then.
std::string textOf(const files::SampleDocument& c, const std::string& name = "s.csd") {
  const auto text = files::sampleFileText(c, name, "1.61");
  EXPECT_TRUE(text.ok()) << text.status().message();
  return text.ok() ? *text : std::string();
}

TEST(SampleWriter, WritesTheRawSampleByteForByte) {
  // The fixture must keep its CR LF line ends on disk, as a single converted line breaks the
  // comparison. The ampersands in the name and in a note of this sample make the escaping part of
  // the check.
  EXPECT_EQ(textOf(fixtures::rawSample(), "A&B.csd"), fixtures::bytesOf(data + "/raw_sample.csd"));
}

TEST(SampleWriter, WritesFrequencyDataWhenDS1HasNoLengthOrWidthWhateverThePage) {
  files::SampleDocument c = fixtures::frequencySample();
  // The page points to outlines, but DS 1 is empty and that decides: the text must still equal the
  // fixture with frequency data.
  c.dataPage = files::DataPage::FirstDataSet;
  EXPECT_EQ(textOf(c, "freq.csd"), fixtures::bytesOf(data + "/freq_sample.csd"));
}

TEST(SampleWriter, EdgeCasesOfTheLines) {
  struct Case {
    const char* what;
    // Applied to a newly made document, so a case states just what differs from the defaults.
    std::function<void(files::SampleDocument&)> edit;
    const char* expected;  // a run of whole lines
    // Text that must not appear; null where there is nothing to rule out.
    const char* absent;
  };
  // Outline rows are written up to the first one with neither length nor width: with lengths in
  // rows 1 and 3, the 9 in row 3 is left out, and a DS 2 whose row 1 is empty gets no size2.
  // Frequency rows likewise end at an empty limit. An angle of 0 is written and an empty one is
  // not, whereas a phase abundance is left out in both cases. Bins per decade are saved as another
  // number: 5 gives 3 and 2 gives 0. Of the control characters in a note, the tab stays.
  const Case cases[] = {
      {"5 bins per decade", [](auto& c) { c.binsPerDecade = "5"; }, "<scale_type>log10</scale_type>\r\n<scale_val>3</scale_val>\r\n", nullptr},
      {"2 bins per decade", [](auto& c) { c.binsPerDecade = "2"; }, "<scale_val>0</scale_val>\r\n", nullptr},
      {"2.0 phi", [](auto& c) { c.scale = core::SizeScaleKind::Log2; c.log2Step = 2; },
       "<scale_type>log2</scale_type>\r\n<scale_val>2</scale_val>\r\n</scale>", nullptr},
      {"linear", [](auto& c) { c.scale = core::SizeScaleKind::Linear; c.linearInterval = "0.5"; },
       "<scale_type>lin</scale_type>\r\n<interval>0.5</interval>\r\n</scale>", "scale_val"},
      {"custom limits", [](auto& c) { c.scale = core::SizeScaleKind::Custom; c.customLimits.set(1, 0, "10"); c.customLimits.set(2, 0, "5"); c.customLimits.set(3, 0, "2.5"); },
       "<bin_list> \"10\",\"5\",\"2.5\"</bin_list>\r\n", nullptr},
      {"empty custom grid", [](auto& c) { c.scale = core::SizeScaleKind::Custom; }, "<bin_list> \"\"</bin_list>\r\n", nullptr},
      {"escaped custom item", [](auto& c) { c.scale = core::SizeScaleKind::Custom; c.customLimits.set(1, 0, "a\"b"); },
       "<bin_list> \"a&quot;b\"</bin_list>\r\n", nullptr},
      {"no phase abundance", [](auto& c) { c.phaseAbundance = "0"; }, "<roundness>0</roundness>\r\n<vesicle_correction>", "phase_vol"},
      {"blank phase abundance", [](auto& c) { c.phaseAbundance = ""; }, "<roundness>0</roundness>\r\n<vesicle_correction>", "phase_vol"},
      {"phase abundance with the switch", [](auto& c) { c.correctToPhaseAbundance = true; c.phaseAbundance = "12.5"; },
       "<vpa_correction>correct</vpa_correction>\r\n<phase_vol>12.5</phase_vol>\r\n", nullptr},
      {"full-kernel correction", [](auto& c) { c.correctionMethod = core::CorrectionKind::FullKernel; },
       "<vesicle_correction>0</vesicle_correction>\r\n<correction_method>full_kernel</correction_method>\r\n</sample_data>\r\n",
       nullptr},
      {"standard correction", [](auto& c) { c.correctionMethod = core::CorrectionKind::Standard; }, "</vesicle_correction>\r\n</sample_data>\r\n",
       "correction_method"},
      {"comma phase abundance", [](auto& c) { c.decimalSeparator = ','; c.phaseAbundance = "1,5"; }, "<phase_vol>1,5</phase_vol>\r\n", nullptr},
      {"lengths only", [](auto& c) { c.outlines1.set(1, 1, "2"); c.outlines1.set(2, 1, "3"); },
       "<col1>2 </col1>\r\n<col2> </col2>\r\n<col3> </col3>\r\n</outline>\r\n<outline>\r\n<col1>3 </col1>\r\n<col2> </col2>\r\n", nullptr},
      {"width and area of 0 are kept", [](auto& c) { c.outlines1.setRow(1, {"2", "0", "0"}, 1); },
       "<col1>2 </col1>\r\n<col2>0 </col2>\r\n<col3>0 </col3>\r\n</outline>", nullptr},
      {"angle 0 written, empty angle not", [](auto& c) { c.outlines1.setRow(1, {"2", "1", "", "0"}, 1); c.outlines1.set(2, 1, "3"); },
       "<col3> </col3>\r\n<orient>0 </orient>\r\n</outline>\r\n<outline>\r\n<col1>3 </col1>\r\n<col2> </col2>\r\n<col3> </col3>\r\n</outline>\r\n</size1>", nullptr},
      {"rows after a gap", [](auto& c) { c.outlines1.set(1, 1, "2"); c.outlines1.set(3, 1, "9"); },
       "<col1>2 </col1>\r\n<col2> </col2>\r\n<col3> </col3>\r\n</outline>\r\n</size1>", "<col1>9"},
      {"width alone keeps a row", [](auto& c) { c.measurement = core::MeasurementType::BoxWidth; c.outlines1.setRow(1, {"", "4"}, 1); },
       "<col1>Box_Wid</col1></data_type>\r\n<data_type><col2></col2></data_type>\r\n<outline>\r\n<col1> </col1>\r\n<col2>4 </col2>", nullptr},
      {"DS 2 with a length only", [](auto& c) { c.outlines1.set(1, 1, "2"); c.outlines2.set(1, 1, "5"); },
       "</size1>\r\n<size2>\r\n<area></area>\r\n", nullptr},
      {"no DS 2", [](auto& c) { c.outlines1.set(1, 1, "2"); c.outlines2.set(2, 1, "5"); }, "</size1>\r\n<notes>", "size2"},
      {"unknown measurement, raw", [](auto& c) { c.measurement = std::nullopt; c.outlines1.set(1, 1, "2"); },
       "<data_type><col1></col1></data_type>\r\n", nullptr},
      {"unknown measurement, frequency", [](auto& c) { c.measurement = std::nullopt; }, "<data_type></data_type>\r\n", nullptr},
      {"frequency rows end at an empty limit", [](auto& c) { c.frequencyData.setRow(1, {"10", "2"}); c.frequencyData.setRow(3, {"2", "1"}); },
       "<bin>\r\n<bin_size> 10</bin_size>\r\n<num1> 2</num1>\r\n</bin>\r\n</number_area> \r\n<notes>", nullptr},
      {"escaped dimension", [](auto& c) { c.dimensions.set(1, 1, "<1>"); },
       "<short>&lt;1&gt;</short>", nullptr},
      {"escaped note", [](auto& c) { c.notes = {"'quoted' & \"double\"", ""}; },
       "<notes>\r\n<li>&apos;quoted&apos; &amp; &quot;double&quot;</li>\r\n<li></li>\r\n</notes>\r\n</CSD_data>\r\n", nullptr},
      {"control characters XML cannot hold", [](auto& c) { c.notes = {std::string("a\0b\x01" "c\td", 7)}; },
       "<li>abc\td</li>\r\n", nullptr},
      {"empty notes", [](auto&) {}, "<notes>\r\n</notes>\r\n</CSD_data>\r\n", "<li>"},
  };
  for (const Case& test : cases) {
    files::SampleDocument c;
    test.edit(c);
    const std::string text = textOf(c);
    EXPECT_THAT(text, HasSubstr(test.expected)) << test.what;
    if (test.absent) {
      EXPECT_THAT(text, Not(HasSubstr(test.absent))) << test.what;
    }
  }
}

TEST(SampleWriter, RefusesNumbersItCannotReadBeforeTouchingTheFile) {
  fixtures::TempFolder folder;
  const std::string path = folder.file("old.csd");
  // Bytes of an earlier save. A refusal has to come before the file is opened for writing, or they
  // would be lost.
  fixtures::writeBytes(path, "previous");
  struct Case {
    const char* what;
    std::function<void(files::SampleDocument&)> edit;
    const char* message;
  };
  // 1.5 is refused because the decimal separator is a comma in that case; a new document, with its
  // point, takes 12.5 as a number.
  const Case cases[] = {
      {"phase abundance", [](auto& c) { c.phaseAbundance = "abc"; }, "'abc' is not a valid floating point value"},
      {"phase abundance with the other separator", [](auto& c) { c.phaseAbundance = "1.5"; c.decimalSeparator = ','; },
       "'1.5' is not a valid floating point value"},
      {"bins per decade", [](auto& c) { c.binsPerDecade = "many"; }, "'many' is not a valid integer value"},
  };
  for (const Case& test : cases) {
    files::SampleDocument c;
    test.edit(c);
    // Building the text gives the bare message; the save below repeats it after its own sentence
    // with the path.
    EXPECT_EQ(files::sampleFileText(c, "s.csd", "1.61").status().message(), test.message) << test.what;
    const core::Status saved = files::writeSampleFile(c, path, "1.61");
    ASSERT_FALSE(saved.ok()) << test.what;
    EXPECT_EQ(saved.message(), "The sample was not saved to \"" + path + "\": " + test.message);
    EXPECT_EQ(fixtures::bytesOf(path), "previous");
  }
  // The one entry is old.csd, so a temporary file left by a refused save would fail here.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no file left behind";
}

TEST(SampleWriter, BinsPerDecadeMatterOnlyOnTheLog10Page) {
  files::SampleDocument c;
  c.binsPerDecade = "";
  // A new document is on the log10 scale, as the bins cases above show, so the scale has to be
  // switched before the bins value can stop mattering.
  c.scale = core::SizeScaleKind::Log2;
  EXPECT_TRUE(files::sampleFileText(c, "s.csd", "1.61").ok());
}

TEST(SampleWriter, AnEmptyVesiclePercentIsSavedAndShownAsZero) {
  fixtures::TempFolder folder;
  files::SampleDocument c;
  c.vesiclePercent = "";
  ASSERT_TRUE(files::writeSampleFile(c, folder.file("v.csd"), "1.61").ok());
  // The save writes the 0 back into the document, so that the document and the file agree
  // afterwards; a caller has to expect its sample to change.
  EXPECT_EQ(c.vesiclePercent, "0");
  // The name in the text is the last part of the path, without the folder.
  EXPECT_THAT(fixtures::bytesOf(folder.file("v.csd")), HasSubstr("<name>v.csd</name>\r\n"));
  EXPECT_THAT(fixtures::bytesOf(folder.file("v.csd")), HasSubstr("<vesicle_correction>0</vesicle_correction>\r\n"));
}

}  // namespace
