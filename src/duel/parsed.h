// The answer of every reader of peer bytes: the value, or why the bytes were refused.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace klondar::duel {

template <typename T>
struct Parsed {
  std::optional<T> value;
  std::string refusal;  // empty when value holds

  static Parsed Ok(T v) { return Parsed{std::move(v), {}}; }
  static Parsed Refused(std::string why) { return Parsed{std::nullopt, std::move(why)}; }
  explicit operator bool() const { return value.has_value(); }
};

}  // namespace klondar::duel
