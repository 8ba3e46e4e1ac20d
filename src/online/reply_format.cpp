/*
 * Parses the club service's replies: markers, a trailing number, single and listed records, and
 * the values inside a record. It also reads and writes the service's form of reals and integers.
 * Parsing works on string_views into the reply, so the views from SingleRecord, ListRecords and
 * RecordValues::Raw are valid only while the reply's bytes live.
 */
#include "reply_format.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "storage/cp1251.h"

namespace klondar::online {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool HasMarker(std::string_view reply, std::string_view marker) {
  bool found = false;
  std::size_t at = 0;
  while (at < reply.size()) {
    const char c = reply[at];
    // Blanks, "$" and "*" only separate words, so a reply made of nothing but these has no word
    // and gives false.
    if (IsBlank(c) || c == '$' || c == '*') {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < reply.size() && !IsBlank(reply[end]) && reply[end] != '$' && reply[end] != '*') {
      ++end;
    }
    const std::string_view word = reply.substr(at, end - at);
    // Any other word, such as a record value, disqualifies the whole reply: "ok Snowtown" gives
    // false for "ok".
    if (word != "ok" && word != "no" && word != "is") return false;
    found = found || word == marker;
    at = end;
  }
  return found;
}

std::optional<std::int32_t> SingleNumber(std::string_view reply) {
  // The last "$" wins: "$3$17" gives 17, and "$17x" also gives 17.
  const std::size_t dollar = reply.rfind('$');
  if (dollar == std::string_view::npos) return std::nullopt;
  std::int64_t value = 0;
  std::size_t at = dollar + 1;
  if (at >= reply.size() || !IsDigit(reply[at])) return std::nullopt;
  for (; at < reply.size() && IsDigit(reply[at]); ++at) {
    value = value * 10 + (reply[at] - '0');
    // The check runs after each digit, so the int64 accumulator itself never overflows.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<std::string_view> SingleRecord(std::string_view reply) {
  const std::size_t start = reply.find('$');
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = reply.find('$', start + 1);
  // With no second "$", the view runs to the end of the reply: "$a b" gives "a b".
  return reply.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
}

std::vector<std::string_view> ListRecords(std::string_view reply) {
  std::vector<std::string_view> records;
  std::size_t at = reply.find('$');
  while (at != std::string_view::npos) {
    const std::size_t end = reply.find('*', at + 1);
    records.push_back(reply.substr(at + 1, end == std::string_view::npos ? end : end - at - 1));
    if (end == std::string_view::npos) break;
    // Text between a "*" and the next "$" belongs to no record: "$a*x$b" gives "a" and "b".
    at = reply.find('$', end + 1);
  }
  return records;
}

RecordValues::RecordValues(std::string_view record, char separator) {
  std::size_t at = 0;
  while (true) {
    const std::size_t end = record.find(separator, at);
    // An empty record still yields one empty value, so Count is at least 1; "a  b" gives "a", ""
    // and "b".
    values_.push_back(record.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
}

std::string_view RecordValues::Raw(int number) const {
  if (number < 1 || number > Count()) return {};
  return values_[static_cast<std::size_t>(number - 1)];
}

std::string RecordValues::Text(int number) const { return storage::Cp1251ToUtf8(Raw(number)); }

std::optional<std::int32_t> RecordValues::Int(int number) const { return ReadInt(Raw(number)); }

std::optional<double> RecordValues::Real(int number) const { return ReadReal(Raw(number)); }

std::string WriteReal(double value) {
  // Non-finite values also become "0", so "inf" or "nan" is never sent.
  if (!std::isfinite(value) || std::fabs(value) < 0.00001) return "0";
  // to_chars, not printf: the point must not follow the user's locale. Room for the largest
  // double in fixed notation (309 digits) and its decimals.
  char text[400];
  // The output always has five decimals: 12.5 becomes "12.50000".
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 5);
  return std::string(text, written.ptr);
}

std::optional<double> ReadReal(std::string_view text) {
  std::string normal;
  bool point = false;
  bool digit = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      normal += c;
      digit = true;
    } else if (c == '-') {
      // A minus is accepted only as the first kept character, and spaces are dropped, so "- 3"
      // reads as -3.
      if (!normal.empty()) return std::nullopt;
      normal += c;
    } else if (c == ' ') {
      continue;
    } else if (!point) {
      normal += '.';
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  double value = 0;
  const char* end = normal.data() + normal.size();
  const auto read = std::from_chars(normal.data(), end, value);
  if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ReadInt(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    // The bound is one above the int32 maximum so that "-2147483648" fits; its positive
    // counterpart fails the check after the sign is applied.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace klondar::online
