/*
 * Turns a settings slider's notification code into a drag or release report that carries the stop
 * from wParam.
 */
#include "app/SettingsSliderReport.h"

namespace corvane {

std::optional<SliderReportValue> ReadSliderReport(WPARAM wParam, LPARAM code) {
  if (code == kNotifyDrag) return SliderReportValue{SliderCommit::Drag, static_cast<int>(wParam)};
  if (code == kNotifyClick) return SliderReportValue{SliderCommit::Release, static_cast<int>(wParam)};
  return std::nullopt;
}

}  // namespace corvane
