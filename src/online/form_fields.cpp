/*
 * Builds form bodies by converting each name and value from UTF-8 to cp1251, percent-encoding the
 * result, and joining the fields with "&" in list order.
 */
#include "form_fields.h"

#include "storage/cp1251.h"

namespace klondar::online {

std::string PercentEncode(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Only these unreserved bytes pass as they are. A space becomes "%20", not "+", and a cp1251
    // byte 0xE9 becomes "%E9".
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                       byte == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

std::string EncodeForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // The "&" goes only between fields, so an empty field list gives an empty body.
    if (!body.empty()) body += '&';
    body += PercentEncode(storage::Utf8ToCp1251(name));
    body += '=';
    body += PercentEncode(storage::Utf8ToCp1251(value));
  }
  return body;
}

}  // namespace klondar::online
