/*
 * Takes one stat of a file, following links, and packs its existence, type, size, inode and
 * modification time into a comparable stamp.
 */
#include "base/FileStamp.h"

#include <sys/stat.h>

namespace corvane {

FileStamp StampFile(const std::filesystem::path& file) {
  FileStamp s;
  struct stat st {};
  if (file.empty() || ::stat(file.c_str(), &st) != 0) return s;
  s.Exists = true;
  s.Regular = S_ISREG(st.st_mode);
  s.Size = static_cast<std::uintmax_t>(st.st_size);
  s.Inode = static_cast<std::uint64_t>(st.st_ino);
  // Seconds and nanoseconds merge into one count: 2 s plus 5 ns gives 2000000005.
  s.ModifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  return s;
}

}  // namespace corvane
