// The game's membership of the online club while it runs: where the club is, the account
// and its state, the record of the rated game in play, and the one exchange through which
// every operation goes (the wait cursor is the caller's).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "club_service.h"

namespace klondar::online {

enum class AccountState { kSignedOut = 1, kSignedIn = 2, kRated = 3 };

class OnlineSession {
 public:
  // busy is told when an exchange starts and ends.
  OnlineSession(const std::filesystem::path& programFolder, std::function<void(bool)> busy)
      : web_(std::move(busy)), club_(ReadClubAddress(programFolder), web_) {}

  ClubService& Club() { return club_; }

  TVelUser user;
  AccountState accountState = AccountState::kSignedOut;
  bool SignedIn() const { return accountState != AccountState::kSignedOut; }
  // The account's rated games as read when the rated game in play started.
  TVelGame game;
  std::optional<std::int32_t> memberCount;

 private:
  WebExchange web_;
  ClubService club_;
};

}  // namespace klondar::online
