#pragma once
// What corvanectl and a running window say to each other over the instance socket when
// the window carries out a corvanectl command. All integers are 4-byte big-endian.
//
// corvanectl → window, once: the request
//   "RUN1"  u32 payload length  payload
//   payload: u8 flags (bit 0: corvanectl's stdout is a terminal), then strings, each
//   u32 length + bytes: the data folder (absolute), the working folder, then u32 count
//   and that many arguments (everything after the program name, global options included).
// corvanectl → window, later: one byte 'c' asks the command to stop (Ctrl+C).
// window → corvanectl: frames of u8 type, u32 length, bytes:
//   'a' the window carries it out (it may wait behind another command first)
//   'n' the window runs on another data folder: corvanectl carries it out alone
//   'o' / 'e' bytes for corvanectl's stdout / stderr
//   'x' the exit status (u32), last
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::string_view kHandOverMagic = "RUN1";
// A request larger than this is not one corvanectl makes; it is refused unread.
inline constexpr std::uint32_t kMaxRequestBytes = 256 * 1024;
// The window's output frames are cut to this size.
inline constexpr std::uint32_t kMaxFrameBytes = 64 * 1024;
inline constexpr char kCancelByte = 'c';

struct HandOverRequest {
  bool StdoutIsTerminal = false;
  std::string DataFolder;
  std::string WorkingFolder;
  std::vector<std::string> Args;
};

std::string EncodeRequest(const HandOverRequest& request);

enum class RequestParse { Incomplete, Complete, Malformed, TooLarge };
// Parses the request at the start of buffer; used = its size in bytes when Complete.
RequestParse ParseRequest(std::string_view buffer, HandOverRequest& out, std::size_t& used);

enum class FrameType : char { Accepted = 'a', OtherFolder = 'n', Out = 'o', Err = 'e', Exit = 'x' };

struct HandOverFrame {
  FrameType Type = FrameType::Out;
  std::string Bytes;  // Out, Err
  int ExitCode = 0;   // Exit
};

std::string EncodeFrame(FrameType type, std::string_view bytes = {});
std::string EncodeExitFrame(int exitCode);

// Takes the window's frames from a byte stream as it arrives.
class FrameReader {
 public:
  void Feed(std::string_view bytes) { buffer_.append(bytes); }
  // The next whole frame; none when more bytes are needed or the stream is broken.
  std::optional<HandOverFrame> Next();
  // An unknown type or an oversized frame: nothing more can be read.
  bool Broken() const { return broken_; }

 private:
  std::string buffer_;
  bool broken_ = false;
};

}  // namespace corvane
