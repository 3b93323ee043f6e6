#pragma once
// Outlines typed into a data set's grid at chosen places: the outline pictures of the
// "Distribution" page take their box from the positions (each widened by half its outline's
// length), so a Calculate on these gives a box of known size.
#include <initializer_list>
#include <string>

#include "app/window_state.hpp"

struct PlacedOutline {
  std::string length, width, x, y;
};

// The measured area is the box's, so that no question about it comes up.
inline void placeOutlines(app::WindowState& w, int dataSet, std::initializer_list<PlacedOutline> outlines,
                          const std::string& measuredArea) {
  app::TextGrid& grid = dataSet == 1 ? w.sample.outlines1 : w.sample.outlines2;
  int row = 1;
  for (const PlacedOutline& o : outlines) {
    grid.set(row, files::LengthColumn, o.length);
    grid.set(row, files::WidthColumn, o.width);
    grid.set(row, files::XColumn, o.x);
    grid.set(row, files::YColumn, o.y);
    ++row;
  }
  (dataSet == 1 ? w.sample.measuredArea1 : w.sample.measuredArea2) = measuredArea;
  w.sample.dimensions.set(2, 1, "2");
  w.sample.dimensions.set(3, 1, "4");
}

// Outlines of falling sizes in a box from (0, 0) to (width, height): the two largest, of
// length 2, touch opposite corners, the others lie inside.
inline void placeOutlinesInBox(app::WindowState& w, int dataSet, int width, int height) {
  const std::string right = std::to_string(width - 1), top = std::to_string(height - 1);
  const std::string midX = std::to_string(width / 2), midY = std::to_string(height / 2);
  placeOutlines(w, dataSet,
                {{"2", "1", "1", "1"},
                 {"2", "0.8", right, top},
                 {"1.2", "0.5", midX, midY},
                 {"0.8", "0.4", "2", top},
                 {"0.5", "0.3", right, "2"},
                 {"0.3", "0.2", midX, "3"},
                 {"0.12", "0.1", "3", midY}},
                std::to_string(width * height));
}
