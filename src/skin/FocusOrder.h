#pragma once
// The order in which Tab visits a dialog's controls: the reading order of their places.
#include <cstddef>
#include <vector>

#include "skin/SkinTypes.h"

namespace corvane {

struct FocusStop {
  CRect rect;
  int column = 0;  // a page read in columns: the column, read before the next
};

// The stops' indices in reading order: column by column; within a column row by row, a
// row being the stops whose tops lie within half a height of the row's first stop; each
// row from left to right.
std::vector<std::size_t> ReadingOrder(const std::vector<FocusStop>& stops);

}  // namespace corvane
