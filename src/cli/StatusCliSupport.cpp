/*
 * Turns decoded mouse status reports into either one "report ROLE key=value ..." line or one JSON
 * object. Both forms are built from the same Fields list, so they carry the same fields in the
 * same order. StatusCliDecoder ties a status decoder to the application, the link, its own state
 * and its launcher. Each Decode formats one report, and Finish writes any save the decoding left
 * pending, so it belongs after the last Decode. QueuedStatusInputs opens the input interface of
 * every present role and drains them without waiting, noting the roles whose interface is gone.
 */
#include "cli/StatusCliSupport.h"

#include <cstdio>

#include "base/TextUtil.h"
#include "cli/KeyValueOutput.h"
#include "cli/UploadCliSupport.h"
#include "device/DeviceConstants.h"
#include "device/StatusReport.h"
#include "settings/PollingRateTable.h"

namespace corvane::cli {

namespace {

// A letter with a known sensor id prints as the four-digit hex id. Any other letter prints as its
// low byte, for example "unknown-41".
std::string SensorText(int letter) {
  const auto id = SensorIdOfLetter(static_cast<std::uint8_t>(letter));
  char text[16];
  if (id)
    std::snprintf(text, sizeof text, "0x%04X", *id);
  else
    std::snprintf(text, sizeof text, "unknown-%02X", letter & 0xFF);
  return text;
}

// Reorders the COLORREF bytes to red, green, blue. For example, 0x00FF8000 prints as "0080FF".
std::string ColourText(std::uint32_t colourRef) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", colourRef & 0xFF, (colourRef >> 8) & 0xFF,
                (colourRef >> 16) & 0xFF);
  return text;
}

// One decoded field.
struct Field {
  const char* Line;  // key of the line form
  const char* Json;  // key of the JSON form
  std::string Value;
  // When Number is true the value goes into JSON unquoted; otherwise it is written as a JSON
  // string.
  bool Number;
};

std::vector<Field> Fields(const StatusEvents& ev, const StatusValues& values) {
  const StatusFields& f = ev.Fields;
  std::vector<Field> out;
  // Only a receiver report carries the link field. When the link is down, that field is all that
  // is returned, which is nothing for any other role.
  if (f.Role == DeviceRole::Receiver) out.push_back({"link", "link", std::to_string(f.Link), true});
  if (ev.LinkDown) return out;
  out.push_back({"dpi-level", "dpiLevel", std::to_string(f.DpiLevel), true});
  out.push_back({"polling", "pollingHz", std::to_string(PollingRateOf(f.PollingIndex).Hz), true});
  // Battery and charge are read from the shared values, not from this report's fields.
  out.push_back({"battery", "battery", std::to_string(values.BatteryLevel.load()), true});
  out.push_back({"charge", "charge", std::to_string(values.ChargeState.load()), true});
  out.push_back({"lighting-mode", "lightingMode", std::to_string(f.LightingMode), true});
  out.push_back({"quick-launch", "quickLaunch", std::to_string(f.QuickLaunch), true});
  out.push_back({"sensor", "sensor", SensorText(f.SensorLetter), false});
  out.push_back({"move-lighting", "moveLighting", std::to_string(f.MoveLighting), true});
  out.push_back({"sleep", "sleep", std::to_string(f.PowerDownTime), true});
  out.push_back({"lightoff", "lightoff", std::to_string(f.LightingOffTime), true});
  out.push_back({"color", "color", ColourText(f.Colour), false});
  out.push_back({"speed", "speed", std::to_string(f.Speed), true});
  return out;
}

}  // namespace

std::string StatusLine(const StatusEvents& ev, const StatusValues& values) {
  std::string line = "report " + std::string(RoleInfo(ev.Fields.Role).name);
  for (const Field& f : Fields(ev, values)) line += " " + std::string(f.Line) + "=" + f.Value;
  // The flags are appended after all fields, and launch only when a button was launched.
  if (ev.Changed) line += " changed";
  if (ev.SensorChanged) line += " sensor-changed";
  if (ev.LaunchedButton >= 0) line += " launch=" + Utf8(ev.LaunchedTarget);
  return line;
}

std::string StatusJson(const StatusEvents& ev, const StatusValues& values) {
  std::string json = "{\"role\":" + JsonString(RoleInfo(ev.Fields.Role).name);
  for (const Field& f : Fields(ev, values))
    json += ",\"" + std::string(f.Json) + "\":" + (f.Number ? f.Value : JsonString(f.Value));
  json += std::string(",\"changed\":") + (ev.Changed ? "true" : "false");
  json += std::string(",\"sensorChanged\":") + (ev.SensorChanged ? "true" : "false");
  if (ev.LaunchedButton >= 0) json += ",\"launch\":" + JsonString(Utf8(ev.LaunchedTarget));
  return json + "}";
}

StatusCliDecoder::StatusCliDecoder(CliContext& ctx, DeviceSession& session)
    : ctx_(ctx), decoder_(*ctx.app, session.Link(), state_, &launcher_) {}

std::optional<std::string> FormatStatus(const CliContext& ctx, const StatusEvents& ev, const StatusValues& values) {
  // An event that was neither decoded nor a link-down notice yields no output.
  if (!ev.Decoded && !ev.LinkDown) return std::nullopt;
  return ctx.options.json ? StatusJson(ev, values) : StatusLine(ev, values);
}

std::optional<std::string> StatusCliDecoder::Decode(DeviceRole role, std::span<const std::uint8_t> report) {
  return FormatStatus(ctx_, decoder_.Decode(role, report), decoder_.Values());
}

// Returns the exit status of writing the pending save. Profile changes made while decoding reach
// disk only here.
int StatusCliDecoder::Finish() { return WritePendingSave(ctx_, state_); }

namespace {

// A device that never stops sending cannot hold one pass for ever.
constexpr int kMaxReadsPerPass = 4096;

}  // namespace

QueuedStatusInputs::QueuedStatusInputs(DeviceSession& session) {
  DeviceLink& link = session.Link();
  for (const auto& info : kDeviceRoles) {
    const RoleLink& r = link.Role(info.role);
    if (!r.Present || r.InputInterfacePath.empty()) continue;
    if (auto h = session.Backend().Open(r.InputInterfacePath)) inputs_.push_back({info.role, std::move(h)});
  }
}

// Reads each interface with a zero timeout, repeating while reports keep arriving, then moves to
// the next one. An interface that reports Gone is recorded and dropped. Returns whether any report
// was taken.
bool QueuedStatusInputs::DrainOnce(const Take& take, const std::function<bool()>& enough) {
  bool any = false;
  int reads = 0;
  // enough is checked before every read. The counter rises on every pass of the loop, including
  // empty and gone reads, so one call makes at most 4096 reads.
  for (auto it = inputs_.begin(); it != inputs_.end() && !(enough && enough()) && reads++ < kMaxReadsPerPass;) {
    std::array<std::uint8_t, kReportLength> buffer{};
    std::size_t n = 0;
    const HidReadResult result = it->handle->Read(buffer, 0, n);
    if (result == HidReadResult::Gone) {
      lost_.push_back(it->role);
      it = inputs_.erase(it);
      continue;
    }
    if (result == HidReadResult::Ok) {
      any = true;
      // n is clamped so a reported length can never exceed the buffer.
      take(it->role, std::span(buffer).first(std::min(n, buffer.size())));
      continue;  // the same interface again until it is empty
    }
    ++it;
  }
  return any;
}

}  // namespace corvane::cli
