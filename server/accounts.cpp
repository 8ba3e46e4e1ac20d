/*
 * Answers account requests from the club service's form bodies against a SQL database. Handle
 * picks one operation by the label field the body carries, and each operation runs a prepared
 * query on db_. Replies are either short markers ("no", "error", "is", "ok") or "$"-framed records
 * whose text is converted to CP1251. Nicks are matched case-insensitively through the lowercased
 * nick_key column. Creating, reading the private record, saving the contact page and crediting an
 * award check the password hash through SignedIn first; the member count, the contact-page read
 * and the balance need no password.
 */
#include "accounts.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>
#include <array>

#include "online/account_fields.h"
#include "password_hash.h"
#include "storage/cp1251.h"

namespace klondar::server {

using online::CheckAccountField;
using online::FieldCheck;
using online::FieldKind;

namespace {

// kRefused answers bad input or a wrong password, kFailed a database or hashing failure, and
// kTaken a create whose nick is already used.
const QByteArray kRefused = "no";
const QByteArray kFailed = "error";
const QByteArray kTaken = "is";
const QByteArray kDone = "ok";

// The contact details: the field each travels in, its column, and the dialog's limit.
struct InfoField {
  const char* field;
  const char* column;
  int limit;
};
// ReadInfo returns the values in this order, and SaveInfo assigns the columns in this order. Each
// limit is counted in QString units.
constexpr std::array<InfoField, 14> kInfo = {{{"namei", "name1", 20},
                                              {"name2", "name2", 20},
                                              {"about", "about", 50},
                                              {"telephone", "telephone", 20},
                                              {"emailo", "emailo", 50},
                                              {"website", "website", 50},
                                              {"skype", "skype", 50},
                                              {"ok", "info_ok", 50},
                                              {"vk", "vk", 50},
                                              {"telegram", "telegram", 50},
                                              {"facebook", "facebook", 60},
                                              {"twitter", "twitter", 50},
                                              {"instagramm", "instagramm", 50},
                                              {"youtube", "youtube", 50}}};

// "Ann" and "ann" give the same key, so they share one row.
QString Key(const QString& nick) { return nick.toLower(); }

QByteArray Bytes(const QString& text) {
  const std::string bytes = storage::Utf8ToCp1251(text.toStdString());
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// An absent field reads as an empty string.
QString Value(const FormBody& form, const char* name) {
  return QString::fromStdString(form.Text(name).value_or(""));
}

// A word of a record: no space, no record separator, not empty, not too long.
bool Word(const QString& text, int limit) {
  // One or more characters, none of them whitespace, '$', '*' or '~'; an empty text fails because
  // '+' needs one character.
  static const QRegularExpression word("^[^\\s$*~]+$");
  return text.size() <= limit && word.match(text).hasMatch();
}

// This lets kReserved through, which is how a Cyrillic city is accepted while the other fields
// must be kValid.
bool Accepted(FieldKind kind, const QString& text) {
  return CheckAccountField(kind, text.toStdString()) != FieldCheck::kInvalid;
}

}  // namespace

// The labels are tried in this fixed order and the first one present wins, so a body with both
// label0 and dater is a Read.
QByteArray Accounts::Handle(const FormBody& form) {
  if (form.Has("label1")) return MemberCount();
  if (form.Has("labelinforead")) return ReadInfo(form);
  if (form.Has("labelinfosave")) return SaveInfo(form);
  if (form.Has("labelvelsave")) return CreditAward(form);
  if (form.Has("labelvelread")) return Balance(form);
  if (form.Has("label0")) return Read(form);
  if (form.Has("dater")) return Create(form);
  return kRefused;
}

QByteArray Accounts::Create(const FormBody& form) {
  const QString nick = Value(form, "nick");
  const QString password = Value(form, "pw");
  const QString city = Value(form, "city");
  const QString email = Value(form, "email");
  // The pattern is a digit from 1 to 6, a hyphen and three digits, for example "3-045".
  static const QRegularExpression place("^[1-6]-\\d{3}$");
  const std::array<QString, 4> words = {Value(form, "country1"), Value(form, "sex"),
                                        Value(form, "dater"), Value(form, "R01")};
  if (CheckAccountField(FieldKind::kNick, nick.toStdString()) != FieldCheck::kValid ||
      CheckAccountField(FieldKind::kPassword, password.toStdString()) != FieldCheck::kValid ||
      CheckAccountField(FieldKind::kEmail, email.toStdString()) != FieldCheck::kValid ||
      !Accepted(FieldKind::kCity, city) || !place.match(Value(form, "country2")).hasMatch() ||
      !Word(words[0], 30) || !Word(words[1], 1) || !Word(words[2], 10) || !Word(words[3], 10) ||
      !Word(Value(form, "R02"), 10) || !Word(Value(form, "R03"), 10)) {
    return kRefused;
  }
  // R04, R05 and R06 must each be an int32 number; a missing or non-numeric one refuses the whole
  // create.
  std::array<qint64, 3> counters{};
  for (int i = 0; i < 3; ++i) {
    const std::optional<std::int32_t> n = form.Number("R0" + std::to_string(4 + i));
    if (!n) return kRefused;
    counters[i] = *n;
  }
  const std::optional<std::string> hash = HashPassword(password.toStdString());
  if (!hash) return kFailed;
  QSqlQuery query(db_);
  // On a duplicate nick_key the insert affects no row, which the last line turns into "is" rather
  // than an error.
  query.prepare(
      "INSERT INTO accounts (nick_key, nick, pw_hash, city, country1, country2, sex, email, "
      "dater, r01, r02, r03, r04, r05, r06) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
      "ON CONFLICT (nick_key) DO NOTHING");
  // These values are bound in the same order as the column list of the INSERT.
  for (const QVariant& value :
       {QVariant(Key(nick)), QVariant(nick), QVariant(QString::fromStdString(*hash)),
        QVariant(city), QVariant(words[0]), QVariant(Value(form, "country2")), QVariant(words[1]),
        QVariant(email), QVariant(words[2]), QVariant(words[3]), QVariant(Value(form, "R02")),
        QVariant(Value(form, "R03")), QVariant(counters[0]), QVariant(counters[1]),
        QVariant(counters[2])}) {
    query.addBindValue(value);
  }
  if (!query.exec()) return kFailed;
  return query.numRowsAffected() == 1 ? kDone : kTaken;
}

bool Accounts::SignedIn(const FormBody& form) {
  return SignedIn(Value(form, "nick"), form.Text("pw").value_or(""));
}

bool Accounts::SignedIn(const QString& nick, const std::string& password) {
  QSqlQuery query(db_);
  query.prepare("SELECT pw_hash FROM accounts WHERE nick_key = ?");
  query.addBindValue(Key(nick));
  // A failed query and an unknown nick both count as not signed in.
  if (!query.exec() || !query.next()) return false;
  return PasswordMatches(query.value(0).toString().toStdString(), password);
}

QByteArray Accounts::Read(const FormBody& form) {
  if (!SignedIn(form)) return kRefused;
  QSqlQuery query(db_);
  query.prepare(
      "SELECT city, country1, country2, sex, email, dater, r01, r02, r03, r04, r05, r06 "
      "FROM accounts WHERE nick_key = ?");
  query.addBindValue(Key(Value(form, "nick")));
  if (!query.exec() || !query.next()) return kFailed;
  QByteArrayList values;
  // The twelve values are joined by single spaces. The fields checked at creation admit no
  // whitespace, which keeps the split unambiguous.
  for (int i = 0; i < 12; ++i) values << Bytes(query.value(i).toString());
  return "$" + values.join(' ') + "$";
}

QByteArray Accounts::MemberCount() {
  QSqlQuery query(db_);
  if (!query.exec("SELECT COUNT(*) FROM accounts") || !query.next()) return kFailed;
  // The reply is "$" and the count, with no closing "$".
  return "$" + QByteArray::number(query.value(0).toLongLong());
}

QByteArray Accounts::ReadInfo(const FormBody& form) {
  QStringList columns;
  for (const InfoField& info : kInfo) columns << info.column;
  QSqlQuery query(db_);
  // Only the column names from kInfo are spliced into the SQL; the nick is bound.
  query.prepare("SELECT " + columns.join(", ") + " FROM accounts WHERE nick_key = ?");
  query.addBindValue(Key(Value(form, "nick")));
  if (!query.exec()) return kFailed;
  if (!query.next()) return kRefused;
  QByteArrayList values;
  for (int i = 0; i < static_cast<int>(kInfo.size()); ++i) {
    values << Bytes(query.value(i).toString());
  }
  return "$" + values.join('~') + "$";
}

QByteArray Accounts::SaveInfo(const FormBody& form) {
  // Changing a member's page needs the member's password, which the game adds to the body.
  if (!SignedIn(form)) return kRefused;
  QStringList assignments;
  QVariantList values;
  for (const InfoField& info : kInfo) {
    QString text = Value(form, info.field);
    // One overlong field refuses the whole save with nothing written. A field absent from the body
    // is saved as empty, clearing its column.
    if (text.size() > info.limit) return kRefused;
    // The reply separates the texts by "~" and ends the record with "$".
    text.replace('$', ' ').replace('~', ' ');
    assignments << QString(info.column) + " = ?";
    values << text;
  }
  QSqlQuery query(db_);
  query.prepare("UPDATE accounts SET " + assignments.join(", ") + " WHERE nick_key = ?");
  for (const QVariant& value : values) query.addBindValue(value);
  query.addBindValue(Key(Value(form, "nick")));
  return query.exec() ? kDone : kFailed;
}

QByteArray Accounts::CreditAward(const FormBody& form) {
  if (!SignedIn(form)) return kRefused;
  QSqlQuery query(db_);
  // Moves vels_due into r04 and zeroes it in a single statement.
  query.prepare("UPDATE accounts SET r04 = r04 + vels_due, vels_due = 0 WHERE nick_key = ?");
  query.addBindValue(Key(Value(form, "nick")));
  return query.exec() ? kDone : kFailed;
}

QByteArray Accounts::Balance(const FormBody& form) {
  QSqlQuery query(db_);
  query.prepare("SELECT r04 FROM accounts WHERE nick_key = ?");
  query.addBindValue(Key(Value(form, "nick")));
  if (!query.exec()) return kFailed;
  if (!query.next()) return kRefused;
  // Unlike Read, the balance is given without a password.
  return "$" + QByteArray::number(query.value(0).toLongLong());
}

}  // namespace klondar::server
