#pragma once
// sysfs as the kernel shows hidraw nodes, laid out for a list of interfaces: one node each,
// in their order.
#include <filesystem>
#include <vector>

#include "device/HidBackend.h"

namespace corvane {

struct NumberedInterface {
  int node;  // hidrawN
  HidInterfaceInfo info;
};

// class/hidraw/hidrawN -> the node's folder under its HID device, "device" -> the HID
// device (uevent, report_descriptor), whose parent's parent is the USB device (idVendor,
// bcdDevice). What root held of an earlier layout is replaced.
void LayOutSysfs(const std::filesystem::path& root, const std::vector<NumberedInterface>& nodes);
// Numbered in their order, as at a first boot.
void LayOutSysfs(const std::filesystem::path& root, const std::vector<HidInterfaceInfo>& interfaces);

}  // namespace corvane
