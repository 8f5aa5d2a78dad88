/*
 * Builds a sysfs-like tree under root in which each numbered interface gets a USB device folder
 * (vendor, version), a HID device folder below it (uevent, report descriptor) and a hidraw node
 * folder. The node links back to its HID device and is listed under class/hidraw. The vector
 * overload numbers interfaces from 0 and delegates.
 */
#include "hidraw/standin/StandInSysfs.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "hidraw/standin/StandInDescriptor.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

// Masking keeps the text at four uppercase digits, e.g. 0x1A2B3 gives "A2B3".
std::string Hex4(unsigned v) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", v & 0xFFFF);
  return text;
}

void Put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

void LayOutSysfs(const fs::path& root, const std::vector<NumberedInterface>& nodes) {
  std::error_code ec;
  // Errors are ignored so a root without an earlier layout works; only class and devices are
  // replaced.
  fs::remove_all(root / "class", ec);
  fs::remove_all(root / "devices", ec);
  fs::create_directories(root / "class/hidraw");
  for (const auto& [number, info] : nodes) {
    const std::string n = std::to_string(number);
    const fs::path usb = root / "devices/pci0000:00/usb1" / ("1-" + n);
    Put(usb / "idVendor", Hex4(info.vendor) + "\n");
    Put(usb / "bcdDevice", Hex4(info.version) + "\n");
    // The instance suffix is number + 1, so node 0 gets ".0001".
    const fs::path hid = usb / ("1-" + n + ":1.0") /
                         ("0003:" + Hex4(info.vendor) + ":" + Hex4(info.product) + "." + Hex4(static_cast<unsigned>(number + 1)));
    Put(hid / "uevent", "DRIVER=hid-generic\nHID_ID=0003:0000" + Hex4(info.vendor) + ":0000" + Hex4(info.product) +
                            "\nHID_NAME=Corvane test\n");
    const std::vector<std::uint8_t> d = StandInDescriptor(info);
    Put(hid / "report_descriptor", std::string(d.begin(), d.end()));
    const std::string node = "hidraw" + n;
    fs::create_directories(hid / "hidraw" / node);
    // From hid/hidraw/hidrawN, "../.." resolves to the HID device folder.
    fs::create_directory_symlink("../..", hid / "hidraw" / node / "device");
    fs::create_directory_symlink(fs::relative(hid / "hidraw" / node, root / "class/hidraw"), root / "class/hidraw" / node);
  }
}

void LayOutSysfs(const fs::path& root, const std::vector<HidInterfaceInfo>& interfaces) {
  std::vector<NumberedInterface> nodes;
  for (std::size_t i = 0; i < interfaces.size(); ++i) nodes.push_back({static_cast<int>(i), interfaces[i]});
  LayOutSysfs(root, nodes);
}

}  // namespace corvane
