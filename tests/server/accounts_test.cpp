// The account endpoint of a running klondar-server, with the game's wire formats.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "server_fixture.h"
#include "storage/cp1251.h"

namespace klondar::server::testing {
namespace {

QStringList NewAccount(const QString& nick, const QString& password) {
  return {"nick=" + nick,   "pw=" + password, "city=Томск",   "country1=Russia",
          "country2=1-001", "sex=F",          "email=a@b.ru", "dater=12.12.2026",
          "R01=xxx",        "R02=xxx",        "R03=xxx",      "R04=0",
          "R05=0",          "R06=0"};
}

QStringList Info(const QString& nick, const QString& password, const QString& about) {
  return {"nick=" + nick,  "labelinfosave=0", "namei=Anna", "name2=K",  "about=" + about,
          "telephone=123", "emailo=",         "website=",   "skype=",   "ok=",
          "vk=",           "telegram=",       "facebook=",  "twitter=", "instagramm=",
          "youtube=",      "pw=" + password};
}

class AccountsTest : public ServerTest {
 protected:
  // Every reply must be HTTP 200; a refusal comes as the body "no", not as an error status.
  QByteArray Account(const QStringList& fields) {
    const RunningServer::Reply reply = server_->Post("/account", FormOf(fields));
    EXPECT_EQ(reply.status, 200);
    return reply.body;
  }
};

TEST_P(AccountsTest, CreateSignInCountAndContacts) {
  // label1=0 asks for the member count: "$0" on an empty store and "$2" later, since the refused
  // ANNA is not counted.
  EXPECT_EQ(Account({"label1=0"}), "$0");
  EXPECT_EQ(Account(NewAccount("Anna", "secret1")), "ok");
  // The nick is the member's whatever the case of its letters.
  EXPECT_EQ(Account(NewAccount("ANNA", "other22")), "is");
  EXPECT_EQ(Account(NewAccount("Boris", "secret2")), "ok");
  EXPECT_EQ(Account({"label1=0"}), "$2");

  const std::string city = storage::Utf8ToCp1251("Томск");
  // The profile comes back as one space-separated record in registration order between "$" signs,
  // with the city in cp1251 bytes.
  EXPECT_EQ(
      Account({"nick=Anna", "pw=secret1", "label0=0"}),
      QByteArray("$") + city.c_str() + " Russia 1-001 F a@b.ru 12.12.2026 xxx xxx xxx 0 0 0$");
  EXPECT_EQ(Account({"nick=anna", "pw=secret1", "label0=0"}).left(1), "$");
  // A wrong password, an unknown nick and a missing password are each refused the same way.
  for (const QStringList& wrong : {QStringList{"nick=Anna", "pw=secret2", "label0=0"},
                                   QStringList{"nick=Nobody", "pw=secret1", "label0=0"},
                                   QStringList{"nick=Anna", "label0=0"}}) {
    EXPECT_EQ(Account(wrong), "no") << wrong.join('&').toStdString();
  }

  // Contacts: read by anybody, changed only with the member's password; "$" and "~" in a
  // text cannot break the record.
  EXPECT_EQ(Account({"nick=Anna", "labelinforead=0"}), "$~~~~~~~~~~~~~$");
  EXPECT_EQ(Account(Info("Anna", "secret2", "hi")), "no");
  EXPECT_EQ(Account(Info("Anna", "secret1", "I play~cards $ often")), "ok");
  EXPECT_EQ(Account({"nick=Anna", "labelinforead=0"}),
            "$Anna~K~I play cards   often~123~~~~~~~~~~$");
  EXPECT_EQ(Account({"nick=Nobody", "labelinforead=0"}), "no");
}

TEST_P(AccountsTest, WhatNoGameSendsIsRefusedAndNothingIsStored) {
  // Returns a copy of the form with only the named field's value replaced, keeping the rest a
  // valid registration.
  const auto with = [](QStringList fields, const QString& name, const QString& value) {
    for (QString& field : fields) {
      if (field.startsWith(name + "=")) field = name + "=" + value;
    }
    return fields;
  };
  const QStringList good = NewAccount("Clara", "secret3");
  // Each entry changes one field of a good form, except the last two, which are an empty form and
  // a nick alone.
  const QStringList refused[] = {
      with(good, "nick", "C"),                        // one character
      with(good, "nick", "Clara Schumann"),           // a space, and too long
      with(good, "nick", "Клара"),                    // Cyrillic in a nick
      with(good, "nick", "x'; DROP TABLE accounts"),  // what no dialog lets through
      with(good, "pw", "abc"),                        // too short
      with(good, "email", "clara.example.org"),       // no "@"
      with(good, "city", "Bad City"),                 // a space
      with(good, "country2", "7-001"),                // no such continent
      with(good, "R04", "many"),
      {},
      {"nick=Clara"},
  };
  for (const QStringList& fields : refused) {
    EXPECT_EQ(Account(fields), "no") << fields.join('&').toStdString();
  }
  // The count is still 0: no refused form created an account.
  EXPECT_EQ(Account({"label1=0"}), "$0");
}

QByteArray Picture(int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

TEST_P(AccountsTest, AMemberReplacesTheirPhotoAndAnybodyReadsIt) {
  ASSERT_EQ(Account(NewAccount("Anna", "secret1")), "ok");
  // The picture bytes are percent-encoded into the form body.
  const auto upload = [this](const QString& password, const QByteArray& picture) {
    return server_
        ->Post("/photos",
               "nick=Anna&pw=" + password.toLatin1() + "&photo=" + picture.toPercentEncoding())
        .body;
  };
  const QByteArray photo = Picture(200, 250, "JPG");
  EXPECT_EQ(upload("wrong1", photo), "no");
  // Of these uploads only the 200x250 JPG with the right password is accepted; a different size, a
  // PNG of the right size and bytes that are no image are refused.
  EXPECT_EQ(upload("secret1", Picture(100, 100, "JPG")), "no");
  EXPECT_EQ(upload("secret1", Picture(200, 250, "PNG")), "no");
  EXPECT_EQ(upload("secret1", "not a picture"), "no");
  EXPECT_EQ(server_->Get("/photos/Anna.jpg").status, 404);
  EXPECT_EQ(upload("secret1", photo), "ok");
  const RunningServer::Reply read = server_->Get("/photos/Anna.jpg");
  EXPECT_EQ(read.status, 200);
  // The stored bytes come back unchanged, and also under the lower-case nick.
  EXPECT_EQ(read.body, photo);
  EXPECT_EQ(server_->Get("/photos/anna.jpg").body, photo);
  for (const char* path : {"/photos/Boris.jpg", "/photos/Anna.png", "/photos/..%2Fclub.sqlite"}) {
    EXPECT_EQ(server_->Get(path).status, 404) << path;
  }
}

KLONDAR_ON_BOTH_STORES(AccountsTest);

}  // namespace
}  // namespace klondar::server::testing
