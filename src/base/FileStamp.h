#pragma once
// A file as one stat sees it. A file rewritten in place shows a new size or time; one
// renamed in over it (as every save here does) a new inode.
#include <cstdint>
#include <filesystem>

namespace corvane {

struct FileStamp {
  bool Exists = false;
  bool Regular = false;
  std::uintmax_t Size = 0;
  std::uint64_t Inode = 0;
  std::int64_t ModifiedNs = 0;  // nanoseconds since the epoch
  bool operator==(const FileStamp&) const = default;
};

// Follows symbolic links. An empty path, or one that cannot be looked at, does not exist.
FileStamp StampFile(const std::filesystem::path& file);

}  // namespace corvane
