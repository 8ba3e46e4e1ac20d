// The account endpoint's operations on the club's members: creating an account, reading
// it with its password, the number of members, and the contact details. The operation is
// told by its marker field ("label0", "label1", "labelinforead", "labelinfosave",
// "labelvelsave", "labelvelread"); a body with the registration date ("dater") creates an
// account.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>

#include "form_body.h"

namespace klondar::server {

class Accounts {
 public:
  explicit Accounts(QSqlDatabase db) : db_(std::move(db)) {}

  // The reply body in the game's conventions: "ok", "is" (the nick is taken), "no"
  // (refused: no such member, a wrong password, fields no game sends), "error" (the store
  // failed), or "$" + a record.
  QByteArray Handle(const FormBody& form);
  // The body's "nick=" is a member and its "pw=" that member's password.
  bool SignedIn(const FormBody& form);
  bool SignedIn(const QString& nick, const std::string& password);

 private:
  QByteArray Create(const FormBody& form);
  QByteArray Read(const FormBody& form);
  QByteArray MemberCount();
  QByteArray ReadInfo(const FormBody& form);
  QByteArray SaveInfo(const FormBody& form);
  // The club currency: the balance is the account's R04; crediting takes what the store
  // awarded for cycle places, whatever amount the request names.
  QByteArray CreditAward(const FormBody& form);
  QByteArray Balance(const FormBody& form);

  QSqlDatabase db_;
};

}  // namespace klondar::server
