// The body of a request as the game sends it: "name=value" fields joined by "&", each
// percent-encoded ("+" for a space), the text in Windows-1251. Values come out as UTF-8.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace klondar::server {

class FormBody {
 public:
  // The fields read from a body at most; the rest are left out.
  static constexpr std::size_t kMostFields = 64;

  // Fields without "=" and empty names are dropped; a later field of a name does not
  // replace an earlier one (the first counts); fields after the first kMostFields are left
  // out.
  static FormBody Parse(const QByteArray& body);

  bool Has(const std::string& name) const;
  std::optional<std::string> Text(const std::string& name) const;
  // The value's bytes as sent, for a value that is no text (a picture).
  std::optional<QByteArray> Bytes(const std::string& name) const;
  // A whole decimal number that fits 32 bits, optionally negative; nothing else.
  std::optional<std::int32_t> Number(const std::string& name) const;
  std::size_t Size() const { return fields_.size(); }

 private:
  std::vector<std::pair<std::string, QByteArray>> fields_;  // names in UTF-8, raw values
};

}  // namespace klondar::server
