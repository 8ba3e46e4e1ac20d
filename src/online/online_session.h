// The game's membership of the online club while it runs: where the club is, the account
// and its state, what the account's pages show, and the one exchange through which every
// operation goes (the wait cursor is the caller's). No window: the dialogs show what this
// holds and call what it does.
#pragma once

#include <QByteArray>
#include <QDate>
#include <filesystem>
#include <functional>
#include <optional>

#include "club_service.h"

namespace klondar::online {

enum class AccountState { kSignedOut = 1, kSignedIn = 2, kRated = 3 };

// What "My results" shows of the account's rated games.
struct AccountResults {
  TVelGame game;
  std::optional<std::int32_t> place;  // in the rating, as the service gives it
  std::optional<std::int32_t> vels;   // the club currency
};

// The first member of the rating: the "President" page.
struct President {
  TVelTop10 entry;
  std::optional<TInfo14> info;
  std::optional<QByteArray> photo;
};

class OnlineSession {
 public:
  // busy is told when an exchange starts and ends.
  OnlineSession(const std::filesystem::path& programFolder, std::function<void(bool)> busy)
      : web_(std::move(busy)), club_(ReadClubAddress(programFolder), web_) {}

  ClubService& Club() { return club_; }

  bool SignedIn() const { return accountState != AccountState::kSignedOut; }

  // A new account from the dialog's fields, registered today: created, the account is
  // signed in (rated when asked) and its pages are read; refused or failed, it is signed
  // out and its registration date cleared.
  CreateResult CreateAccount(const TVelUser& fields, bool rated, QDate today);
  // Refused or failed: nothing changes but the record's fields that the read resets.
  bool SignIn(const std::string& nick, const std::string& password, bool rated);
  void SignOut();

  // The pages of a signed-in account, each read again: the results and place, the member
  // count, the own contacts and photo, the President.
  void ReadResults();
  void ReadMemberCount() { memberCount = club_.ReadMemberCount(); }
  void ReadOwnPage();
  void ReadPresident();
  // Saves the contact texts and reads them back.
  bool SaveContacts(const TInfo14& info);
  // Stores the picture (JPEG, 200 x 250) as the member's photo and reads it back.
  bool ReplacePhoto(const QByteArray& jpeg);

  TVelUser user;
  AccountState accountState = AccountState::kSignedOut;
  // The account's rated games as read when the rated game in play started.
  TVelGame game;
  std::optional<std::int32_t> memberCount;
  std::optional<AccountResults> results;
  std::optional<std::array<TVelTop10, 10>> ratingTopTen;
  std::optional<QByteArray> photo;
  std::optional<President> president;

 private:
  void ReadPagesAfterSignIn();

  WebExchange web_;
  ClubService club_;
};

// The registration date as the account keeps it.
std::string RegistrationDate(QDate date);

}  // namespace klondar::online
