/*
 * Tracks the account through ClubService and keeps what the dialogs show. Creating an account or
 * signing in sets the state, then reads the member count. Through ReadPagesAfterSignIn it then
 * reads the results with their place and currency, the own contacts and photo, and the President
 * from the rating's top ten.
 */
#include "online_session.h"

namespace klondar::online {

std::string RegistrationDate(QDate date) {
  // Fixed, not the system's short format: some formats hold spaces, which no record value may.
  return date.toString("dd.MM.yyyy").toStdString();
}

CreateResult OnlineSession::CreateAccount(const TVelUser& fields, bool rated, QDate today) {
  TVelUser account = fields;
  account.DateR = RegistrationDate(today);
  // A new account starts with R01 to R03 set to "xxx" and R04 to R06 set to 0.
  account.R01 = account.R02 = account.R03 = "xxx";
  account.R04 = account.R05 = account.R06 = 0;
  const CreateResult result = club_.CreateAccount(account);
  if (result != CreateResult::kCreated) {
    accountState = AccountState::kSignedOut;
    // On failure, only the session user's date is cleared; the dialog's fields are not copied into
    // user.
    user.DateR = "00.00.0000";
    return result;
  }
  user = account;
  accountState = rated ? AccountState::kRated : AccountState::kSignedIn;
  ReadMemberCount();
  club_.ReadAccount(user);
  ReadPagesAfterSignIn();
  return result;
}

bool OnlineSession::SignIn(const std::string& nick, const std::string& password, bool rated) {
  TVelUser reading = user;
  reading.Nick = nick;
  reading.Pw = password;
  const bool read = club_.ReadAccount(reading);
  // The read resets the fields it fills, whatever its outcome.
  user.City = reading.City;
  user.Country1 = reading.Country1;
  user.Country2 = reading.Country2;
  user.Sex = reading.Sex;
  user.EMail = reading.EMail;
  user.DateR = reading.DateR;
  user.R01 = reading.R01;
  user.R02 = reading.R02;
  user.R03 = reading.R03;
  user.R04 = reading.R04;
  user.R05 = reading.R05;
  user.R06 = reading.R06;
  if (!read) return false;
  // The nick and password are taken only after a successful read, and PwC gets the same password.
  user.Nick = nick;
  user.Pw = user.PwC = password;
  accountState = rated ? AccountState::kRated : AccountState::kSignedIn;
  ReadMemberCount();
  ReadPagesAfterSignIn();
  return true;
}

void OnlineSession::SignOut() {
  // The nick, member count, top ten and President stay as they were; the currency fields, results,
  // photo and contact texts are cleared.
  accountState = AccountState::kSignedOut;
  user.R04 = user.R05 = user.R06 = 0;
  results.reset();
  photo.reset();
  user.Info = {};
}

void OnlineSession::ReadPagesAfterSignIn() {
  ReadResults();
  ReadOwnPage();
  ReadPresident();
}

void OnlineSession::ReadResults() {
  const std::optional<TVelGame> read = club_.ReadGameStats(user);
  if (!read) {
    results.reset();
    return;
  }
  AccountResults shown{*read, std::nullopt, std::nullopt};
  // A place only once there is a rating to place.
  if (read->Kon > 0) shown.place = club_.SendRating(read->Rating);
  shown.vels = club_.ReadCurrency(user.Nick);
  if (shown.vels) user.R04 = *shown.vels;
  results = shown;
}

void OnlineSession::ReadOwnPage() {
  // A failed info read keeps the previous contacts, but a failed photo fetch empties photo.
  if (const std::optional<TInfo14> info = club_.ReadInfo(user.Nick)) user.Info = *info;
  photo = club_.FetchPhoto(user.Nick);
}

void OnlineSession::ReadPresident() {
  ratingTopTen = club_.ReadRatingTopTen();
  president.reset();
  // President is reset first, so a failed read or an empty first nick (an unfilled top-ten slot)
  // shows no President.
  if (!ratingTopTen || (*ratingTopTen)[0].Nick.empty()) return;
  President first{(*ratingTopTen)[0], club_.ReadInfo((*ratingTopTen)[0].Nick), std::nullopt};
  first.photo = club_.FetchPhoto(first.entry.Nick);
  president = first;
}

bool OnlineSession::SaveContacts(const TInfo14& info) {
  TVelUser saving = user;
  saving.Info = info;
  if (!club_.SaveInfo(saving)) return false;
  // Only a successful save reads the page back, so user.Info then holds what the club stores.
  ReadOwnPage();
  return true;
}

bool OnlineSession::ReplacePhoto(const QByteArray& jpeg) {
  const bool saved = club_.UploadPhoto(user, jpeg);
  // The photo is fetched whatever the upload returned, so photo shows what the store holds now.
  photo = club_.FetchPhoto(user.Nick);
  return saved;
}

}  // namespace klondar::online
