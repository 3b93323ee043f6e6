// Damaged, hostile and oversized files: the readers neither crash nor hang, keep to the
// grids' capacities, and what they read can always be saved and opened again.
#include <gtest/gtest.h>

#include <random>

#include "core/number_text.hpp"
#include "core/sample.hpp"
#include "files/legacy_reader.hpp"
#include "files/sample_fixtures.hpp"
#include "files/sample_writer.hpp"
#include "files/xml_sample_reader.hpp"

namespace {

const std::string data = GRANOSTEREO_TEST_DATA;

// Reads bytes as Open does: the legacy reader first, the XML reader for an XML file.
files::SampleReadResult open(const std::string& bytes, files::SampleDocument& c) {
  // Both readers get the same document, which works because the legacy reader leaves it untouched
  // when it finds XML.
  files::LegacyReadResult legacy = files::readLegacyText(bytes, c, false);
  return legacy.isXml ? files::readSampleXmlText(bytes, "f.csd", c, false) : legacy.read;
}

void expectWithinCapacities(const files::SampleReadResult& r, const files::SampleDocument& c, const std::string& bytes) {
  EXPECT_TRUE(r.ds1Count >= 0 && r.ds2Count >= 0) << bytes;
  EXPECT_TRUE(r.frequencyRowCount >= 0 && r.frequencyRowCount <= core::MaxFrequencyRows) << bytes;
  // The outline grids grow to the rows read and no further.
  EXPECT_EQ(c.outlines1.rows(), std::max(files::OutlineGridRows, r.ds1Count + 1)) << bytes;
  // One row more than the values, for row 0, but never fewer than the grid's starting size.
  EXPECT_EQ(c.outlines2.rows(), std::max(files::OutlineGridRows, r.ds2Count + 1)) << bytes;
  // The frequency grid does not grow: 49 rows of data and row 0.
  EXPECT_EQ(c.frequencyData.rows(), 50);
  EXPECT_TRUE(c.fabricQuality >= 0 && c.fabricQuality <= 10 && c.roundness >= 0 && c.roundness <= 10) << bytes;
}

// Whatever a read left in the window saves to a file that opens again without failure
// and saves to the same bytes. The windows are reused: a fresh one is costly.
struct Windows {
  const files::SampleDocument blank;
  files::SampleDocument read, reopened, again;
};

void expectSavesAndReopens(Windows& w, const std::string& bytes) {
  w.read.binsPerDecade = "5";
  const auto saved = files::sampleFileText(w.read, "f.csd", "1.61");
  // A refusal ends the check without a failure, as damaged input may leave values that cannot be
  // saved.
  if (!saved.ok()) return;  // Save refuses with a message
  // Copying the blank document over the used one clears what the previous round left, so that
  // nothing from it can reach this comparison.
  w.reopened = w.blank;
  files::SampleReadResult r = files::readSampleXmlText(*saved, "f.csd", w.reopened, false);
  // ASSERT leaves only this helper, not the test that called it, which is why the loop over the
  // damaged files asks HasFailure itself.
  ASSERT_FALSE(r.failed()) << bytes << "\n---\n" << *saved << "\n" << r.messages.front().text;
  const auto resaved = files::sampleFileText(w.reopened, "f.csd", "1.61");
  ASSERT_TRUE(resaved.ok()) << bytes;
  w.again = w.blank;
  files::readSampleXmlText(*resaved, "f.csd", w.again, false);
  // The second text is opened and saved once more and must come out byte for byte the same: from
  // there on, opening and saving change nothing.
  EXPECT_EQ(*files::sampleFileText(w.again, "f.csd", "1.61"), *resaved) << bytes;
}

// Makes one to four random edits: overwrite a byte, insert a telling piece, erase up to 39 bytes,
// copy a stretch of up to 199 bytes elsewhere, cut the end off, or insert a random byte. The
// pieces include the legacy section markers and an XML entity that refers to itself.
std::string mutated(std::string bytes, std::mt19937& random) {
  static const char* const pieces[] = {"<", ">", "&", "&amp;", "\"", ",", " ", "\r", "\n", "\0", "\xFF", "NaN", "1e308",
                                       "-1", "0", "2222222222", "3333333333", "<outline>", "</outline>", "<col1>",
                                       "<?xml", "]]>", "<![CDATA[", "<!DOCTYPE a [<!ENTITY e \"&e;\">]>", "&e;"};
  // An empty text gives 0 here instead of a division by zero; earlier edits may have cut
  // everything away.
  auto below = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(random() % n); };
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    // The position may be just past the end, which insert, erase and resize accept; overwriting a
    // byte has to check for it.
    const size_t at = below(bytes.size() + 1);
    switch (random() % 6) {
      case 0:
        if (at < bytes.size()) bytes[at] = static_cast<char>(random());
        break;
      case 1: {
        const char* piece = pieces[below(std::size(pieces))];
        // The piece "\0" looks empty to a length count, so a first character of zero counts as one
        // byte and the NUL does get inserted.
        bytes.insert(at, piece, *piece ? std::char_traits<char>::length(piece) : 1);
        break;
      }
      case 2:
        bytes.erase(at, below(40));
        break;
      case 3:
        bytes.insert(at, bytes.substr(below(bytes.size()), below(200)));
        break;
      case 4:
        bytes.resize(at);
        break;
      default:
        bytes.insert(at, 1, static_cast<char>(random()));
    }
  }
  return bytes;
}

TEST(ReaderRobustness, SurvivesRandomDamageToEveryFixture) {
  const std::vector<std::string> seeds = {
      fixtures::bytesOf(data + "/raw_sample.csd"), fixtures::bytesOf(data + "/freq_sample.csd"),
      fixtures::bytesOf(data + "/legacy13.txt"), fixtures::bytesOf(data + "/legacy10_frequency.txt"),
      fixtures::bytesOf(data + "/legacy_damaged.txt")};
  // The fixed seed makes each run damage the files in the same way, so a failure can be repeated.
  std::mt19937 random(20240611);
  Windows w;
  // The seeds take turns, which gives each of the five files 400 damaged variants.
  for (int i = 0; i < 2000; ++i) {
    const std::string bytes = mutated(seeds[static_cast<size_t>(i) % seeds.size()], random);
    w.read = w.blank;
    files::SampleReadResult r = open(bytes, w.read);
    expectWithinCapacities(r, w.read, bytes);
    expectSavesAndReopens(w, bytes);
    // Stops at the first bad variant, whose bytes the failed check has printed.
    if (HasFailure()) break;
  }
}

TEST(ReaderRobustness, DeeplyNestedAndOversizedDocuments) {
  // Each text strains one thing: 200000 opening brackets, elements nested 100000 deep, an
  // unfinished DOCTYPE, and 30000 outlines with a number beyond the range of a double. A parser
  // that recursed once per level could run out of stack on the nested ones.
  const std::string deep = "<?xml version=\"1.0\"?>" + std::string(200000, '<');
  std::string nested = "<?xml version=\"1.0\"?><CSD_data><sample_data><fabric>M</fabric></sample_data><scale/><size1>";
  for (int i = 0; i < 100000; ++i) nested += "<a>";
  for (int i = 0; i < 100000; ++i) nested += "</a>";
  nested += "</size1></CSD_data>";
  std::string doctype = "<?xml version=\"1.0\"?><!DOCTYPE a [";
  for (int i = 0; i < 100000; ++i) doctype += "<![";
  std::string manyOutlines = "<?xml version=\"1.0\"?><CSD_data><sample_data><fabric>M</fabric></sample_data><scale/><size1>";
  for (int i = 0; i < 30000; ++i) manyOutlines += "<outline><col1>1e308</col1><col2>-1e999</col2></outline>";
  manyOutlines += "</size1></CSD_data>";
  for (const std::string& bytes : {deep, nested, doctype, manyOutlines}) {
    files::SampleDocument c;
    files::SampleReadResult r = open(bytes, c);
    // Only the first 80 bytes go into a failure message, as the texts run to hundreds of
    // thousands.
    expectWithinCapacities(r, c, bytes.substr(0, 80));
  }
  // The outlines are read once more to check the content: all 30000 rows arrive, numbered in
  // column 0, with the extreme value kept as it was written.
  files::SampleDocument c;
  files::SampleReadResult r = open(manyOutlines, c);
  EXPECT_EQ(r.ds1Count, 30000);
  EXPECT_EQ(c.outlines1.cell(30000, 1), "1e308");
  EXPECT_EQ(c.outlines1.cell(30000, 0), "30000");
  EXPECT_TRUE(r.messages.empty());
}

TEST(ReaderRobustness, ALongLegacyFileOfJunk) {
  std::mt19937 random(7);
  std::string bytes = "1 2 3\nM\n0.5\nN\n10 20\n1\nL\n";
  int positive = 0;  // the zeros are passed over
  for (int i = 0; i < 100000; ++i) {
    const auto value = random() % 1000;
    positive += value > 0;
    // Two lines in three end in a carriage return and a line feed, the others in a line feed
    // alone, so mixed line ends must not change the count.
    bytes += std::to_string(value) + (i % 3 ? "\r\n" : "\n");
  }
  files::SampleDocument c;
  files::SampleReadResult r = open(bytes, c);
  EXPECT_EQ(r.ds1Count, positive);
  EXPECT_TRUE(r.messages.empty());
  expectWithinCapacities(r, c, "100000 values");

  // Random bytes have no expected content; the read has to come to an end and keep within the
  // grids.
  std::string junk(100000, '\0');
  for (char& ch : junk) ch = static_cast<char>(random());
  files::SampleDocument j;
  expectWithinCapacities(open(junk, j), j, "binary junk");
}

}  // namespace
