/*
 * Builds the program's reference as one line from the version, release year, author and home page
 * constants, and sets that same line into the longer advice text, so a changed constant shows in
 * both texts alike.
 */
#include "app/citation.hpp"

#include "app/web_links.hpp"
#include "granostereo/version.hpp"

namespace app {

std::string citation() {
  return std::string("Granostereolab (version ") + granostereo::ProgramVersion + ", " + std::to_string(ReleaseYear) +
         "). " + ProgramAuthor + ". " + HomePage;
}

std::string citationAdvice() {
  return "When you publish results obtained with this program, please cite it:\n\n" + citation() +
         "\n\nwith the publication of the correction method you chose, and give the correction method (Standard or "
         "Full kernel) and the crystal shape, fabric and size scale of your samples: the printed report and Export "
         "results record them. CITATION.cff, beside the program's sources, holds the same reference for reference "
         "managers.";
}

}  // namespace app
