/*
 * Holds the program folder, which club is in use, whether each club may be written and the member
 * seated at the table. Reads go to the club file on every call; nothing of the club is cached.
 */
#include "club/club_desk.h"

namespace klondar::club {

ClubDesk::ClubDesk(std::filesystem::path programFolder, bool localWritable, bool networkWritable)
    : folder_(std::move(programFolder)),
      localWritable_(localWritable),
      networkWritable_(networkWritable) {}

std::filesystem::path ClubDesk::File(bool network) const {
  return folder_ / (network ? storage::kNetworkClubFileName : storage::kLocalClubFileName);
}

std::optional<storage::ClubFile> ClubDesk::Read() const {
  return storage::ReadClubFile(File()).club;
}

std::optional<storage::ClubMember> ClubDesk::MemberAt(int place) const {
  if (place < 1 || place > storage::kClubPlaces) return std::nullopt;
  const std::optional<storage::ClubFile> club = Read();
  if (!club) return std::nullopt;
  // A place may be empty in the club, so an empty place also gives nullopt.
  return club->members[static_cast<std::size_t>(place - 1)];
}

bool ClubDesk::RemoveSeated() {
  if (!seated_) return true;
  const int place = seated_->place;
  const bool network = seated_->network;
  // The seat is cleared before the write, so the member leaves the table even when the file cannot
  // be rewritten.
  seated_.reset();
  // A club this run may not write, or a new player who has no record, counts as done.
  if (!Writable(network) || place == kNewPlayerPlace) return true;
  // A refused rewrite (missing or damaged file) also counts as done; only a failed write gives
  // false.
  return RemoveMember(File(network), place).status != ClubUpdateStatus::kWriteFailed;
}

}  // namespace klondar::club
