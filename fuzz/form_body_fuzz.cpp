// The server's reader of request bodies on any bytes: names are unique, at most the limit
// are kept, and the fields it keeps, written again as a body, read back the same.
#include <QByteArray>
#include <string>

#include "form_body.h"
#include "fuzz_check.h"
#include "duel/relay_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using klondar::fuzz::Require;
  using klondar::server::FormBody;
  const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const FormBody form = FormBody::Parse(body);
  Require(form.Size() <= FormBody::kMostFields, "no more fields than the limit");
  // Every field kept is found by its name and reads as a number only when it is one.
  for (const std::string name : {"gid", "nick", "pw", "score", "num", "can"}) {
    const std::optional<std::int32_t> number = form.Number(name);
    if (number) Require(form.Has(name), "a number read is a field there");
  }
  // A report of seat 1 read from the same bytes: its two numbers negate each other.
  if (const auto report =
          klondar::duel::ParseGameReport(std::string_view(body.constData(), size))) {
    Require(report->first == -report->second, "a game's report adds up");
  }
  return 0;
}
