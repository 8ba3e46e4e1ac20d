#include "club/club_updates.h"

#include <algorithm>

#include "club/club_copy.h"
#include "storage/atomic_write.h"

namespace klondar::club {
namespace {

// Reads the file, applies `change` and writes it back, then its last good copy; a file that
// is not intact is never rewritten, since new check sums would pass off whatever damage it
// has as valid.
template <typename Change>
ClubUpdate Rewrite(const std::filesystem::path& file, Change change) {
  storage::ClubParse parse = storage::ReadClubFile(file);
  if (!parse.club) return ClubUpdate{ClubUpdateStatus::kRefused, {}, parse.problem};
  ClubUpdate update{ClubUpdateStatus::kDone, change(*parse.club), {}};
  const std::string bytes = storage::FormatClubFile(*parse.club);
  const storage::WriteResult written = storage::ReplaceFile(file, bytes);
  if (!written.ok) return ClubUpdate{ClubUpdateStatus::kWriteFailed, {}, written.reason};
  // The club itself is stored: a copy that cannot be written leaves the previous one, one
  // change behind, and the next start writes it again.
  WriteLastGoodCopy(file, bytes);
  return update;
}

}  // namespace

void RemoveMemberAt(ClubFile& club, int place) {
  if (place < 1 || place > storage::kClubPlaces) return;
  std::move(club.members.begin() + place, club.members.end(), club.members.begin() + place - 1);
  club.members.back().reset();
}

GamePlaces EnterGameResult(ClubFile& club, ClubMember member) {
  GamePlaces places;
  if (member.games > 0 && member.games % kCycleGames == 0) {
    for (int i = 0; i < storage::kTopTenPlaces; ++i) {
      if (club.topTen[i].score <= member.runningTotal) {
        std::move_backward(club.topTen.begin() + i, club.topTen.end() - 1, club.topTen.end());
        club.topTen[i] = storage::TopTenEntry{member.name, member.runningTotal};
        places.topTen = i + 1;
        break;
      }
    }
    member.runningTotal = 0;
  }
  const std::int64_t rating = storage::RatingMillionths(member.rating);
  for (int i = 0; i < storage::kClubPlaces; ++i) {
    if (!club.members[i] || storage::RatingMillionths(club.members[i]->rating) <= rating) {
      std::move_backward(club.members.begin() + i, club.members.end() - 1, club.members.end());
      club.members[i] = std::move(member);
      places.member = i + 1;
      break;
    }
  }
  return places;
}

ClubUpdate RemoveMember(const std::filesystem::path& file, int place) {
  if (place < 1 || place > storage::kClubPlaces) return ClubUpdate{ClubUpdateStatus::kDone, {}, {}};
  return Rewrite(file, [place](ClubFile& club) {
    RemoveMemberAt(club, place);
    return GamePlaces{};
  });
}

ClubUpdate StoreGameResult(const std::filesystem::path& file, const ClubMember& member,
                           int previousPlace) {
  return Rewrite(file, [&](ClubFile& club) {
    RemoveMemberAt(club, previousPlace);
    return EnterGameResult(club, member);
  });
}

}  // namespace klondar::club
