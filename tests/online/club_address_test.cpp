/*
 * Checks which typed texts become a club address, and how the address file in a home folder is
 * read and turned into service URLs. CheckClubAddress trims the text, takes only http and https
 * addresses that have a host, and drops a trailing slash. ReadClubAddress falls back to
 * kDefaultClubAddress when the file is missing or holds no valid address. EndpointUrl appends each
 * endpoint's own path to the checked address.
 */
#include "online/club_address.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

namespace klondar::online {
namespace {

TEST(ClubAddress, OnlyHttpAddressesAreTaken) {
  struct Case {
    const char* text;
    const char* address;  // nullptr: refused
  };
  // A scheme with no host, an empty host before a path, and a host with a space in it are all
  // refused.
  const Case cases[] = {
      {"http://127.0.0.1:25680", "http://127.0.0.1:25680"},
      {"  https://club.example.org/klondar/  ", "https://club.example.org/klondar"},
      {"ftp://club.example.org", nullptr},
      {"club.example.org", nullptr},
      {"http://", nullptr},
      {"http:///path", nullptr},
      {"http://bad host", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> got = CheckClubAddress(c.text);
    if (c.address == nullptr) {
      EXPECT_FALSE(got) << c.text;
    } else {
      EXPECT_EQ(got.value_or("-"), c.address) << c.text;
    }
  }
}

TEST(ClubAddress, TheFileOfTheProgramFolderOrTheLocalClub) {
  QTemporaryDir folder;
  const std::filesystem::path home = folder.path().toStdString();
  EXPECT_EQ(ReadClubAddress(home), kDefaultClubAddress);
  { std::ofstream(home / kClubAddressFileName) << "# our club\n\nhttps://club.example.org/\n"; }
  // A comment line starting with "#" and a blank line are passed over, and the first address line
  // goes through the same check, losing its trailing slash.
  const std::string club = ReadClubAddress(home);
  EXPECT_EQ(club, "https://club.example.org");
  EXPECT_EQ(EndpointUrl(club, Endpoint::kAccount), "https://club.example.org/account");
  EXPECT_EQ(EndpointUrl(club, Endpoint::kOutsideAddress), "https://club.example.org/get_ip.php");
  EXPECT_EQ(EndpointUrl(club, Endpoint::kStationList),
            "https://club.example.org/radio/VelRadio.ser");
  { std::ofstream(home / kClubAddressFileName) << "not an address\n"; }
  // A file whose only line is no address gives the default, not an error.
  EXPECT_EQ(ReadClubAddress(home), kDefaultClubAddress);
}

}  // namespace
}  // namespace klondar::online
