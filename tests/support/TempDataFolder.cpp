/*
 * Gives each test its own fresh directory under the system temp path, named from the process id
 * and a per-process counter, and the destructor removes it with everything in it. Files go in
 * through PutText and PutBytes, which create parent folders and write in binary with truncation.
 * They come back through Bytes, Exists and the sorted snapshots. The free helpers convert between
 * UTF-16 text and the byte form the program writes: a FF FE mark followed by little-endian code
 * units, split into lines that each end in a line feed.
 */
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

namespace corvane::testing {

TempDataFolder::TempDataFolder() {
  // The static atomic gives folders made in one process distinct names, even from different
  // threads; for example, pid 4242 yields corvane-data-4242-0 and then corvane-data-4242-1.
  static std::atomic<int> counter{0};
  root_ = std::filesystem::temp_directory_path() /
          ("corvane-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Clears anything left under the same name by an earlier run whose process had the same pid.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
}

TempDataFolder::~TempDataFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(root_, ec);
}

void TempDataFolder::PutText(std::string_view relative, std::u16string_view text) const {
  PutBytes(relative, Utf16File(text));
}

void TempDataFolder::PutBytes(std::string_view relative, std::string_view bytes) const {
  const auto path = Path(relative);
  std::filesystem::create_directories(path.parent_path());
  // Truncation matters when a file is rewritten with shorter content: no tail of the old bytes
  // remains.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // ASSERT_TRUE in a void function returns from this function alone; the test is marked failed and
  // goes on.
  ASSERT_TRUE(out.good()) << path;
}

std::string TempDataFolder::Bytes(std::string_view relative) const {
  std::ifstream in(Path(relative), std::ios::binary);
  // When the file is missing the stream fails, both iterators compare equal and the result is an
  // empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDataFolder::Exists(std::string_view relative) const { return std::filesystem::exists(Path(relative)); }

std::vector<std::pair<std::string, std::string>> TempDataFolder::Snapshot() const {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root_)) {
    if (!e.is_regular_file()) continue;
    const std::string rel = std::filesystem::relative(e.path(), root_).string();
    files.emplace_back(rel, Bytes(rel));
  }
  // Paths are unique, so the pairs end up ordered by path whatever order the directory iteration
  // produced; two snapshots of equal trees then compare equal.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::pair<std::string, std::string>> TempDataFolder::ConfigSnapshot() const {
  std::vector<std::pair<std::string, std::string>> files;
  for (auto& f : Snapshot())
    if (f.first.rfind("config/", 0) == 0) files.push_back(std::move(f));
  return files;
}

std::string Utf16File(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    // Low byte first; for example u'A' (0x0041) becomes 41 00. Surrogate pairs pass through as
    // their two units.
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

std::vector<std::u16string> Utf16Lines(const std::string& bytes) {
  std::vector<std::u16string> lines;
  EXPECT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(bytes.size() % 2, 0u);
  std::u16string line;
  // Starts after the mark; the bound i + 1 < size means a trailing odd byte is never read.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto c = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8));
    if (c == u'\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  // Text after the last line feed stays in line and is not returned.
  EXPECT_TRUE(line.empty()) << "the last line has no line feed";
  return lines;
}

std::u16string JoinLines(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const auto& l : lines) {
    text += l;
    // Every line, the last included, gets a line feed, so Utf16Lines reads back the same lines; an
    // empty vector gives empty text.
    text.push_back(u'\n');
  }
  return text;
}

}  // namespace corvane::testing
