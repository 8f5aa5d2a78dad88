/*
 * Orders focus stops for Tab by sorting their indices, never the stops themselves: first by column
 * and top, then by cutting each column into rows and sorting each row by its left edge.
 */
#include "skin/FocusOrder.h"

#include <algorithm>
#include <numeric>

namespace corvane {

std::vector<std::size_t> ReadingOrder(const std::vector<FocusStop>& stops) {
  std::vector<std::size_t> order(stops.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const FocusStop& x = stops[a];
    const FocusStop& y = stops[b];
    return x.column != y.column ? x.column < y.column : x.rect.top < y.rect.top;
  });
  // Rows: a stop whose top is within half a height of the row's first stop joins it.
  std::vector<std::size_t> out;
  out.reserve(order.size());
  for (std::size_t i = 0; i < order.size();) {
    const FocusStop& first = stops[order[i]];
    // A row reaches half the first stop's height below its top, at least 1 pixel. Example: a first
    // stop with top 10 and height 20 takes stops whose tops are 10 to 19.
    const int reach = first.rect.top + std::max(1, first.rect.Height() / 2);
    std::size_t end = i + 1;
    while (end < order.size() && stops[order[end]].column == first.column && stops[order[end]].rect.top < reach) ++end;
    std::stable_sort(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(end),
                     [&](std::size_t a, std::size_t b) { return stops[a].rect.left < stops[b].rect.left; });
    out.insert(out.end(), order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(end));
    i = end;
  }
  return out;
}

}  // namespace corvane
