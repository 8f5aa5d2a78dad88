/*
 * Turns corvanectl's request and the window's reply frames into byte strings and parses them back.
 * A request is the magic, a u32 payload length and the payload. ParseRequest checks the magic
 * before the rest has arrived, refuses an oversized length before reading the payload, and then
 * reads the fields through PayloadReader. A frame is a type byte and a length-prefixed byte
 * string. FrameReader collects fed bytes and Next takes whole frames off the front of them; an
 * unknown type or a bad length stops all further reading.
 */
#include "platform/CommandHandOver.h"

#include <algorithm>

namespace corvane {

namespace {

// The magic takes 4 bytes, because GetU32 reads the length at kHandOverMagic.size().
constexpr std::size_t kHeaderBytes = 4 + 4;  // magic, payload length
constexpr std::size_t kFrameHeaderBytes = 1 + 4;
constexpr std::uint8_t kTerminalFlag = 0x01;

void PutU32(std::string& out, std::uint32_t v) {
  // Big-endian, most significant byte first: 0x00000105 goes out as 00 00 01 05.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

std::uint32_t GetU32(std::string_view in, std::size_t at) {
  std::uint32_t v = 0;
  // Does no bounds check; every caller first makes sure at + 4 is within in.
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(in[at + i]);
  return v;
}

void PutString(std::string& out, std::string_view s) {
  PutU32(out, static_cast<std::uint32_t>(s.size()));
  out.append(s);
}

// Reads the payload's fields in order; false at the first one that runs past the end.
class PayloadReader {
 public:
  explicit PayloadReader(std::string_view payload) : p_(payload) {}
  bool U8(std::uint8_t& v) {
    if (at_ + 1 > p_.size()) return false;
    v = static_cast<std::uint8_t>(p_[at_++]);
    return true;
  }
  bool U32(std::uint32_t& v) {
    if (at_ + 4 > p_.size()) return false;
    v = GetU32(p_, at_);
    at_ += 4;
    return true;
  }
  bool String(std::string& s) {
    std::uint32_t n = 0;
    // Compares n with what is left after the length field rather than computing at_ + n. With 3
    // bytes left, a length of 5 fails here.
    if (!U32(n) || n > p_.size() - at_) return false;
    s.assign(p_.substr(at_, n));
    at_ += n;
    return true;
  }
  bool AtEnd() const { return at_ == p_.size(); }

 private:
  std::string_view p_;
  std::size_t at_ = 0;
};

}  // namespace

std::string EncodeRequest(const HandOverRequest& request) {
  std::string payload;
  payload += static_cast<char>(request.StdoutIsTerminal ? kTerminalFlag : 0);
  PutString(payload, request.DataFolder);
  PutString(payload, request.WorkingFolder);
  PutU32(payload, static_cast<std::uint32_t>(request.Args.size()));
  for (const std::string& a : request.Args) PutString(payload, a);
  std::string out(kHandOverMagic);
  PutU32(out, static_cast<std::uint32_t>(payload.size()));
  return out + payload;
}

RequestParse ParseRequest(std::string_view buffer, HandOverRequest& out, std::size_t& used) {
  // Only as much of the magic as has arrived is compared. A buffer holding "RU" goes on to
  // Incomplete, while any wrong first byte is Malformed at once.
  const std::size_t magic = std::min(buffer.size(), kHandOverMagic.size());
  if (buffer.substr(0, magic) != kHandOverMagic.substr(0, magic)) return RequestParse::Malformed;
  if (buffer.size() < kHeaderBytes) return RequestParse::Incomplete;
  const std::uint32_t length = GetU32(buffer, kHandOverMagic.size());
  // Checked from the header alone, so an oversized request is refused before its payload is waited
  // for.
  if (length > kMaxRequestBytes) return RequestParse::TooLarge;
  if (buffer.size() < kHeaderBytes + length) return RequestParse::Incomplete;
  PayloadReader r(buffer.substr(kHeaderBytes, length));
  HandOverRequest request;
  std::uint8_t flags = 0;
  std::uint32_t count = 0;
  if (!r.U8(flags) || !r.String(request.DataFolder) || !r.String(request.WorkingFolder) || !r.U32(count))
    return RequestParse::Malformed;
  // Each argument takes at least its length field: a count past that is a lie.
  if (count > length / 4) return RequestParse::Malformed;
  // The count check before this allocation keeps it small: length is at most 256 KiB, so count is
  // at most 65536.
  request.Args.resize(count);
  for (std::string& a : request.Args)
    if (!r.String(a)) return RequestParse::Malformed;
  // Trailing payload bytes or any flag bit other than bit 0 reject the whole request; out and used
  // are written only on Complete.
  if (!r.AtEnd() || (flags & ~kTerminalFlag) != 0) return RequestParse::Malformed;
  request.StdoutIsTerminal = (flags & kTerminalFlag) != 0;
  out = std::move(request);
  used = kHeaderBytes + length;
  return RequestParse::Complete;
}

std::string EncodeFrame(FrameType type, std::string_view bytes) {
  std::string out(1, static_cast<char>(type));
  PutString(out, bytes);
  return out;
}

std::string EncodeExitFrame(int exitCode) {
  std::string code;
  // A negative code travels in two's complement: -1 is sent as FF FF FF FF, and Next turns it back
  // into -1.
  PutU32(code, static_cast<std::uint32_t>(exitCode));
  return EncodeFrame(FrameType::Exit, code);
}

std::optional<HandOverFrame> FrameReader::Next() {
  // Once broken, Feed still appends bytes, but Next returns nothing ever again.
  if (broken_ || buffer_.size() < kFrameHeaderBytes) return std::nullopt;
  const char type = buffer_[0];
  const std::uint32_t length = GetU32(buffer_, 1);
  // The type letter and the length are judged from the 5-byte header alone, so a bad frame breaks
  // the stream without its body being awaited.
  const bool known = type == 'a' || type == 'n' || type == 'o' || type == 'e' || type == 'x';
  if (!known || length > kMaxFrameBytes || (type == 'x' && length != 4)) {
    broken_ = true;
    return std::nullopt;
  }
  // The header is valid but the body has not fully arrived: the buffer is kept as it is for the
  // next Feed.
  if (buffer_.size() < kFrameHeaderBytes + length) return std::nullopt;
  HandOverFrame frame;
  frame.Type = static_cast<FrameType>(type);
  frame.Bytes = buffer_.substr(kFrameHeaderBytes, length);
  if (frame.Type == FrameType::Exit) frame.ExitCode = static_cast<int>(GetU32(frame.Bytes, 0));
  // The frame is removed from the front so that the next one starts at offset 0.
  buffer_.erase(0, kFrameHeaderBytes + length);
  return frame;
}

}  // namespace corvane
