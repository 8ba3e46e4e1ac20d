// The game's start: the settings file read before the language is applied and before
// any window is laid out, then the main window made from it; the program folder held for the
// run; the club files checked.
#pragma once

#include <QLockFile>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "table/shell/main_window.h"

namespace klondar::table {

// In the program folder while a copy of the game runs on it.
inline constexpr std::string_view kProgramLockFileName = "Klondar2.lock";

std::unique_ptr<TForm1> OpenMainWindow(const std::filesystem::path& programFolder,
                                       std::optional<std::uint64_t> seed = std::nullopt);

// A started game: its window, and the lock on its program folder held while it lives.
struct StartedProgram {
  std::unique_ptr<QLockFile> lock;
  std::unique_ptr<TForm1> window;
};

// Everything between the program folder and showing the window: the settings, the folder's
// lock, the club files. Nothing when the start is refused (a second copy of the game on the
// folder, a club file missing or damaged), after a message saying why; nothing is written
// then.
std::optional<StartedProgram> StartProgram(const std::filesystem::path& programFolder);

}  // namespace klondar::table
