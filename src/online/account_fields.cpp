/*
 * Checks account and passport fields after converting UTF-8 to cp1251, so lengths count cp1251
 * bytes, one for each character, and the character rules are byte tests. Both checks share Limit
 * and ScanText. An account field with Cyrillic is invalid unless it is a city, which gets
 * kReserved; a passport field with Cyrillic is always kReserved.
 */
#include "account_fields.h"

#include "storage/cp1251.h"

namespace klondar::online {

namespace {

// In cp1251: А..я are 0xC0..0xFF, Ё 0xA8, ё 0xB8.
bool Cyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }

// A byte of 128 or above passes only as a Cyrillic letter. Control characters and the space are
// not allowed.
bool Allowed(unsigned char c) {
  if (c >= 128) return Cyrillic(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!(),-.@_").find(static_cast<char>(c)) != std::string_view::npos;
}

// The limits are in cp1251 bytes. The final 0 would make every text invalid for a kind outside the
// enum.
std::size_t Limit(FieldKind kind) {
  switch (kind) {
    case FieldKind::kNick:
      return 12;
    case FieldKind::kCity:
      return 15;
    case FieldKind::kPassword:
      return 12;
    case FieldKind::kEmail:
      return 30;
  }
  return 0;
}

struct Scan {
  bool allowed = true;
  bool cyrillic = false;
};

// One byte a character: a character the code page lacks becomes '?', which is not allowed.
Scan ScanText(const std::string& cp1251) {
  Scan scan;
  for (const char c : cp1251) {
    const auto byte = static_cast<unsigned char>(c);
    // There is no early exit, so both flags cover the whole text.
    scan.allowed = scan.allowed && Allowed(byte);
    scan.cyrillic = scan.cyrillic || Cyrillic(byte);
  }
  return scan;
}

}  // namespace

FieldCheck CheckAccountField(FieldKind kind, std::string_view utf8) {
  const std::string text = storage::Utf8ToCp1251(utf8);
  // A one-character text is invalid for every kind: "a" gives kInvalid. A password must be 4 .. 12
  // long.
  if (text.size() <= 1 || text.size() > Limit(kind)) return FieldCheck::kInvalid;
  if (kind == FieldKind::kPassword && text.size() < 4) return FieldCheck::kInvalid;
  const Scan scan = ScanText(text);
  if (!scan.allowed) return FieldCheck::kInvalid;
  // The allowed check comes first, so a text with a disallowed character is invalid even if it
  // also holds Cyrillic.
  if (scan.cyrillic) return kind == FieldKind::kCity ? FieldCheck::kReserved : FieldCheck::kInvalid;
  if (kind == FieldKind::kEmail) {
    const std::size_t at = text.find('@');
    // "@b" and "a@" are invalid, while "a@b" is valid. Only the first '@' is checked, so more than
    // one is accepted.
    if (at == std::string::npos || at < 1 || text.back() == '@') return FieldCheck::kInvalid;
  }
  return FieldCheck::kValid;
}

FieldCheck CheckPassportField(FieldKind kind, std::string_view utf8) {
  const std::string text = storage::Utf8ToCp1251(utf8);
  if (text.size() <= 1 || text.size() > Limit(kind)) return FieldCheck::kInvalid;
  const Scan scan = ScanText(text);
  if (!scan.allowed) return FieldCheck::kInvalid;
  return scan.cyrillic ? FieldCheck::kReserved : FieldCheck::kValid;
}

bool AllowedFieldCharacter(std::string_view character) {
  const std::string text = storage::Utf8ToCp1251(character);
  // An empty string and a string that converts to more than one byte both give false.
  return text.size() == 1 && Allowed(static_cast<unsigned char>(text[0]));
}

}  // namespace klondar::online
