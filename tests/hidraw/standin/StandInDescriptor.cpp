#include "hidraw/standin/StandInDescriptor.h"

namespace corvane {

std::vector<std::uint8_t> StandInDescriptor(const HidInterfaceInfo& info) {
  std::vector<std::uint8_t> d = {
      0x06, 0x00, 0xFF,  // usage page: vendor
      0x09, 0x01,        // usage 1
      0xA1, 0x01,        // collection: application
      0x15, 0x00,        // logical minimum 0
      0x26, 0xFF, 0x00,  // logical maximum 255
      0x75, 0x08,        // report size: 8 bits
  };
  const auto report = [&d](std::uint16_t capsLength, std::uint8_t mainItem) {
    if (capsLength < 2) return;
    const auto count = static_cast<std::uint16_t>(capsLength - 1);
    d.insert(d.end(), {0x96, static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(count >> 8),
                       0x09, 0x01, mainItem, 0x02});
  };
  report(info.inputReportLength, 0x81);    // input: data, variable, absolute
  report(info.featureReportLength, 0xB1);  // feature
  d.push_back(0xC0);                       // end collection
  return d;
}

}  // namespace corvane
