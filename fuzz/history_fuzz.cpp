// The history file parser on any bytes: a file is valid with a row for each line before the
// game and totals lines, or damaged with a reason.
#include "fuzz_check.h"
#include "storage/fixed_text.h"
#include "storage/history_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace klondar::storage;
  using klondar::fuzz::Require;
  const std::string_view bytes = klondar::fuzz::AsText(data, size);
  const HistoryCheck check = ParseHistoryText(bytes);
  Require(!check.missing, "bytes are never a missing file");
  Require(check.valid == check.problem.empty(), "a damaged file and only a damaged one says why");
  if (check.valid) {
    Require(check.rows.size() + 2 == SplitLines(bytes).size(), "a row for each record line");
  }
  return 0;
}
