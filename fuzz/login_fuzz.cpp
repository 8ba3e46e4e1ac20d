// The login file parser on any bytes: a login it takes is written as a file that gives the
// same login back.
#include "fuzz_check.h"
#include "storage/login_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace klondar::storage;
  using klondar::fuzz::Require;
  const std::optional<Login> login = ParseLoginText(klondar::fuzz::AsText(data, size));
  if (!login) return 0;
  const std::optional<std::string> written = FormatLoginText(*login);
  Require(written.has_value(), "a login read has a nick to write");
  const std::optional<Login> again = ParseLoginText(*written);
  Require(again && again->nick == login->nick && again->password == login->password,
          "a written login reads back unchanged");
  return 0;
}
