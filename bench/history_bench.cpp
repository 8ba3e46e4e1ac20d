// Appending a finished game to the history, with no earlier history file and with 100 full
// ones before the file appended to. The files live in a fresh folder under the system's
// temporary directory; before each append (outside the timing) the last file is put back to
// ten records, so that every iteration appends to the same file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "storage/fixed_text.h"
#include "storage/history_file.h"

namespace {

using namespace klondar::storage;
namespace fs = std::filesystem;

constexpr HistoryStamp kStamp{2024, 3, 7, 21, 30};
const HistoryEntry kEntry{"Ivan", 1, 12, 1.5, HistoryKind::kLocal};

std::string HistoryText(int records) {
  std::vector<std::string> lines(static_cast<std::size_t>(records),
                                 FormatHistoryRecord(kEntry, kStamp));
  lines.push_back(HistoryGameLine());
  lines.push_back(HistoryTotalsLine(lines));
  return JoinCrLf(lines);
}

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class ProgramFolder {
 public:
  explicit ProgramFolder(int fullFiles) {
    std::random_device entropy;
    path_ = fs::temp_directory_path() / ("klondar-history-bench-" + std::to_string(entropy()));
    fs::create_directories(path_ / kHistoryFolderName);
    const std::string full = HistoryText(kHistoryRecordsPerFile);
    for (int number = 1; number <= fullFiles; ++number) {
      Write(HistoryFilePath(path_, number), full);
    }
    last_ = HistoryFilePath(path_, fullFiles + 1);
  }
  ~ProgramFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const fs::path& path() const { return path_; }
  const fs::path& last() const { return last_; }

 private:
  fs::path path_;
  fs::path last_;
};

void BM_AppendHistory(benchmark::State& state) {
  const int fullFiles = static_cast<int>(state.range(0));
  const ProgramFolder folder(fullFiles);
  const std::string tenRecords = HistoryText(10);
  for (auto _ : state) {
    state.PauseTiming();
    Write(folder.last(), tenRecords);
    state.ResumeTiming();
    const HistoryAppend append = AppendHistory(folder.path(), {&kEntry, 1}, kStamp);
    if (!append.ok || append.fileNumber != fullFiles + 1) {
      state.SkipWithError("the game did not go to the last file");
      break;
    }
  }
}

}  // namespace

BENCHMARK(BM_AppendHistory)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
