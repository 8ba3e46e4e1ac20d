// The club file parser on any bytes: a refusal says why, and a club it takes is written as a
// file it takes again as the same club.
#include "fuzz_check.h"
#include "storage/club_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace klondar::storage;
  using klondar::fuzz::Require;
  const ClubParse parse = ParseClubFile(klondar::fuzz::AsText(data, size));
  Require(!parse.missing, "bytes are never a missing file");
  Require(parse.club.has_value() == parse.problem.empty(), "a refusal and only a refusal says why");
  if (!parse.club) return 0;
  const std::string written = FormatClubFile(*parse.club);
  const ClubParse again = ParseClubFile(written);
  Require(again.club.has_value(), "a written club file is intact");
  Require(FormatClubFile(*again.club) == written, "a written club reads back unchanged");
  return 0;
}
