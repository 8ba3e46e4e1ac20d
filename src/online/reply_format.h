// How the club's service answers: markers, single numbers, records of space-separated values
// and reals. Replies are the service's bytes (cp1251); nothing here knows an operation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klondar::online {

// "ok" done, "no" refused, "is" already there. A marker counts only in a reply made of
// markers ("ok", "$ok", "ok is"): a record's values (a city "Snowtown", a nick "is") are
// never read as one.
bool HasMarker(std::string_view reply, std::string_view marker);

// The digits after the last "$", up to the first non-digit; nothing when there is no "$",
// no digit, or more than an int32 holds.
std::optional<std::int32_t> SingleNumber(std::string_view reply);

// The record after the first "$", up to the next "$" or the end.
std::optional<std::string_view> SingleRecord(std::string_view reply);

// Every record of a list: each starts after a "$" and ends at the next "*" or the end.
std::vector<std::string_view> ListRecords(std::string_view reply);

// A record's values, numbered from 1 as the replies number them; an empty value between two
// separators counts. A value past the end reads "".
class RecordValues {
 public:
  explicit RecordValues(std::string_view record, char separator = ' ');
  // cp1251 bytes as received.
  std::string_view Raw(int number) const;
  // The value in UTF-8.
  std::string Text(int number) const;
  std::optional<std::int32_t> Int(int number) const;
  std::optional<double> Real(int number) const;
  int Count() const { return static_cast<int>(values_.size()); }

 private:
  std::vector<std::string_view> values_;
};

// A real as the service reads it: "." as decimal point, 0 below 0.00001 in magnitude.
std::string WriteReal(double value);
// The first character of the number that is not a digit, a space or "-" is its decimal
// point, whatever it is; nothing when no digit is found.
std::optional<double> ReadReal(std::string_view text);
// An optional sign and decimal digits, surrounding spaces allowed, within int32.
std::optional<std::int32_t> ReadInt(std::string_view text);

}  // namespace klondar::online
