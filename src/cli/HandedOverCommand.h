#pragma once
// The window's side of a corvanectl command handed to it: the same command line, read the
// same way, run by the same command on the window's state (CliHost). Options that only
// make sense for a program that opens the mouse itself are refused in one line.
#include <filesystem>
#include <iosfwd>

#include "cli/CliHost.h"
#include "platform/CommandHandOver.h"

namespace corvane::cli {

// Whether a request naming requested is for the window that runs on own.
bool SameDataFolder(const std::filesystem::path& requested, const std::filesystem::path& own);

// Whether the request's command never waits for the mouse's reports or a dialog (monitor,
// status, pair and firmware do): such a command may run while another one waits.
bool BriefCommand(const HandOverRequest& request);

// Carries the command out; its exit status. What corvanectl would print goes to out and err.
int RunHandedOver(CliHost& host, const HandOverRequest& request, std::ostream& out, std::ostream& err);

}  // namespace corvane::cli
