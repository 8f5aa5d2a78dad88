#pragma once
// What a slider of the settings sections reported: the stop travels in the message, while
// dragged (code 3, not yet committed) and on release (code 2).
#include <optional>

#include "settings/CommandEffect.h"
#include "skin/SkinTypes.h"

namespace corvane {

struct SliderReportValue {
  SliderCommit Commit;
  int Stop;
};

// None for the other codes (a press, hover reports).
std::optional<SliderReportValue> ReadSliderReport(WPARAM wParam, LPARAM code);

}  // namespace corvane
