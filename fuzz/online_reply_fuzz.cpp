// The readers of the club service's replies on any bytes: none crashes, lists stay within
// ten entries, a record's values are the record's own bytes, a reply of markers is never an
// account, and a real read is written and read back to the same value within the written
// precision.
#include <cmath>

#include "fuzz_check.h"
#include "online/account_operations.h"
#include "online/config_page.h"
#include "online/reply_format.h"
#include "online/results_operations.h"
#include "online/tournament_operations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace klondar::online;
  using klondar::fuzz::Require;
  const std::string_view reply = klondar::fuzz::AsText(data, size);

  for (const std::string_view record : ListRecords(reply)) {
    Require(record.data() >= reply.data() && record.data() + record.size() <= reply.data() + size,
            "a record lies within the reply");
    Require(record.find('*') == std::string_view::npos, "a listed record ends at its '*'");
    const RecordValues values(record);
    std::size_t total = 0;
    for (int n = 1; n <= values.Count(); ++n) total += values.Raw(n).size() + 1;
    Require(total == record.size() + 1, "the values and their spaces make the record");
  }
  if (const std::optional<double> real = ReadReal(reply)) {
    Require(std::isfinite(*real), "a real read is finite");
    const std::optional<double> again = ReadReal(WriteReal(*real));
    Require(again && std::fabs(*again - *real) <= 0.00001 * (1 + std::fabs(*real)),
            "a real written reads back");
  }
  TVelUser user;
  const bool account = ReadAccountReply(reply, user);
  Require(!(account && (HasMarker(reply, "ok") || HasMarker(reply, "no"))),
          "a reply of markers is never an account");
  (void)ReadCreateAccountReply(reply);
  (void)ReadInfoReply(reply);
  (void)SingleNumber(reply);
  (void)ReadGameStatsReply(reply);
  (void)ReadStatsReply(reply);
  (void)ReadClubConfig(reply);
  if (const auto top = ReadRatingTopTenReply(reply)) Require(top->size() == 10, "ten entries");
  if (const auto tables = ReadTourTablesReply(reply)) Require(tables->size() == 10, "ten tables");
  (void)ReadTourServerInfoReply(reply);
  (void)ReadUpdateSeatReply(reply);
  (void)ReadSeatReply(reply);
  (void)ReadTourRatingReply(reply);
  if (const auto top = ReadTourTopTenReply(reply)) Require(top->size() <= 10, "at most ten");
  if (const auto records = ReadRecordsReply(reply)) {
    Require(records->size() <= 10, "at most ten records");
  }
  return 0;
}
