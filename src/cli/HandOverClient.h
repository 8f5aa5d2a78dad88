#pragma once
// corvanectl's side of the hand-over: while a corvane window of this user runs on the same
// data folder, the window owns the mouse and carries the command out; corvanectl only
// passes its arguments and relays what comes back.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvane::cli {

// The command's exit status when a window took it; none when no window of this user runs,
// or it runs on another data folder: the command then runs alone.
std::optional<int> HandOverToWindow(const std::vector<std::string>& argv, const std::filesystem::path& dataFolder);

}  // namespace corvane::cli
