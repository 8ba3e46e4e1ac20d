/*
 * Checks an account field's text character by character and by length, for each kind of field, and
 * answers with one of three grades. Allowed lets through only ASCII letters, digits and a few
 * punctuation marks, plus the Cyrillic letters that Cyrillic recognises. A Cyrillic letter turns a
 * city into kReserved, and any other kind of field into kInvalid.
 */
#include "account_fields.h"

#include <QString>

namespace klondar::server {

namespace {

// This covers the basic Cyrillic capitals and small letters U+0410 to U+044F, plus Ё (U+0401) and
// ё (U+0451).
bool Cyrillic(QChar c) {
  return (c >= QChar(0x0410) && c <= QChar(0x044F)) || c == QChar(0x0401) || c == QChar(0x0451);
}

bool Allowed(QChar c) {
  if (c.unicode() < 128) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QString("!(),-.@_").contains(c);
  }
  return Cyrillic(c);
}

}  // namespace

FieldCheck CheckAccountField(FieldKind kind, const std::string& utf8) {
  const QString text = QString::fromStdString(utf8);
  const qsizetype length = text.size();
  // The length is counted in QString UTF-16 units, not in UTF-8 bytes, so an empty or
  // one-character field fails for every kind.
  if (length <= 1) return FieldCheck::kInvalid;
  switch (kind) {
    case FieldKind::kNick:
      if (length > 12) return FieldCheck::kInvalid;
      break;
    case FieldKind::kCity:
      if (length > 15) return FieldCheck::kInvalid;
      break;
    case FieldKind::kPassword:
      if (length > 12 || length < 4) return FieldCheck::kInvalid;
      break;
    case FieldKind::kEmail:
      if (length > 30) return FieldCheck::kInvalid;
      break;
  }
  bool cyrillic = false;
  for (const QChar c : text) {
    if (!Allowed(c)) return FieldCheck::kInvalid;
    cyrillic = cyrillic || Cyrillic(c);
  }
  // This is reached only after every character has passed Allowed.
  if (cyrillic) return kind == FieldKind::kCity ? FieldCheck::kReserved : FieldCheck::kInvalid;
  if (kind == FieldKind::kEmail) {
    const qsizetype at = text.indexOf('@');
    // at < 1 covers both a missing '@' (-1) and a leading one (0); "a@" is refused by endsWith.
    if (at < 1 || text.endsWith('@')) return FieldCheck::kInvalid;
  }
  return FieldCheck::kValid;
}

}  // namespace klondar::server
