// The countries a member or a passport names: six continents, each a table whose entry 0 is
// "Unknown". A country travels by its wire code and is kept by its place ("1-001").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace klondar::online {

struct Country {
  const char* english;
  const char* russian;
  const char* wire;
};

inline constexpr int kContinents = 6;

// continent 1 Europe, 2 Asia, 3 North America, 4 South America, 5 Oceania, 6 Africa; empty
// for any other number.
std::span<const Country> ContinentCountries(int continent);
const char* ContinentName(int continent);  // English, "" outside 1..6

struct CountryPlace {
  int continent = 1;
  int index = 0;
};

// The country a wire code names; nothing for a code no table holds.
const Country* FindCountryByWire(std::string_view wire);

// "1-001": a continent digit, "-", three digits of an entry that exists.
std::optional<CountryPlace> ReadCountryPlace(std::string_view text);
std::string WriteCountryPlace(CountryPlace place);

}  // namespace klondar::online
