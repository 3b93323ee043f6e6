// The reference to cite is one: the about box's, the help's and CITATION.cff's, at the
// program's own version.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "app/citation.hpp"
#include "app/web_links.hpp"
#include "granostereo/version.hpp"

namespace {

std::string sourceFile(const std::string& name) {
  std::ifstream in(std::string(GRANOSTEREO_EXAMPLES) + "/../" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(Citation, TheCitationFileAndTheHelpGiveTheProgramsReference) {
  EXPECT_EQ(app::citation(), std::string("Granostereolab (version ") + granostereo::ProgramVersion +
                                 ", 2025). Tarnveld Geoscience. https://granostereolab.org/");
  const std::string cff = sourceFile("CITATION.cff");
  ASSERT_FALSE(cff.empty());
  for (const std::string& entry : std::vector<std::string>{
           "cff-version: 1.2.0", "title: Granostereolab",
           "version: \"" + std::string(granostereo::ProgramVersion) + "\"",
           "date-released: \"" + std::to_string(app::ReleaseYear) + "-", "  - name: " + std::string(app::ProgramAuthor),
           "url: \"" + std::string(app::HomePage) + "\""})
    EXPECT_NE(cff.find(entry), std::string::npos) << entry;
  // The help is configured with the version when it is built.
  const std::string help = sourceFile("help/Granostereolab.html");
  EXPECT_NE(help.find("Granostereolab (version @PROJECT_VERSION@, 2025). Tarnveld Geoscience. "
                      "https://granostereolab.org/"),
            std::string::npos);
}
