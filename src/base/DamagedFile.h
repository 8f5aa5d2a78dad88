#pragma once
// A stored file that is there but cannot be read as what it should be (an editor's CRLF or
// UTF-8 save, a truncated copy, a file grown past the size cap) is never silently written
// over: it is first kept aside under a new name, what can be read from it is read, and the
// user is told once. The next save then writes a fresh file in its place.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/UnicodeTextFile.h"

namespace corvane {

// Renames the file (a symbolic link's target, where it is one) to
// "NAME.damaged-YYYYMMDD-HHMMSS" beside it, adding "-2", "-3" ... when that name is taken.
// Returns the new path, or an empty path (reason set) when it could not be moved; the
// file is then still in place, and since the save that would replace it needs the same
// rights in the same folder, that save fails too.
std::filesystem::path KeepDamagedFileAside(const std::filesystem::path& file, std::string* reason = nullptr);

// Decodes a damaged text file as well as it can be: UTF-16LE with or without its
// byte-order mark, UTF-16BE, or UTF-8 (with or without a mark; stray bytes as Latin-1),
// with carriage returns before line feeds removed. The program's readers then parse the
// result as they parse a sound file.
std::u16string RecoverDamagedText(std::string_view bytes);

// What is visibly wrong with a text file's encoding: "no UTF-16 byte-order mark" (an
// editor's UTF-8 save), "carriage-return line ends", "empty"; an empty text when none.
std::string DescribeTextDamage(std::string_view bytes);

// What one reader does with a damaged file of its kind; the steps they share are
// RecoverDamagedFile's.
struct DamagedFileRecovery {
  std::string notComplete;     // the damage when the bytes look sound ("not a complete profile file")
  std::string notRegularFile;  // said after why, for a directory or FIFO in the file's place
  std::string notKeptAside;    // said after "it could not be kept aside (...)"
  // Reads what it can from the recovered text (empty for a file that could not be read).
  std::function<void(std::u16string text)> recover;
  // Writes the fresh file once the damaged one is aside; may be empty.
  std::function<void()> rewrite;
  // What was read, said after "the file was kept as NAME; ".
  std::function<std::string()> summary;
};

// The shared course for a stored file that is there but did not read cleanly: a directory
// or FIFO is left alone; a readable file is recovered as far as it goes; the file is kept
// aside and written afresh. Returns the line to tell the user, naming the file relative to
// folder. why: what the read said (used when the bytes show no visible damage of their
// own and for an unreadable file).
std::string RecoverDamagedFile(const std::filesystem::path& file, const std::filesystem::path& folder,
                               FileReadStatus status, std::string_view bytes, std::string why,
                               const DamagedFileRecovery& how);

// "NAME.damaged-..." relative to folder where it lies inside it; for messages.
std::string ShownPath(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace corvane
