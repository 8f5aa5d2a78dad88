#pragma once
// A report descriptor with one vendor collection whose input and feature reports have the
// lengths of an interface (as the caps count them: data bytes + 1 for the report id).
#include <cstdint>
#include <vector>

#include "device/HidBackend.h"

namespace corvane {

std::vector<std::uint8_t> StandInDescriptor(const HidInterfaceInfo& info);

}  // namespace corvane
