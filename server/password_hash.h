// Account passwords as the store keeps them: Argon2id hashes made by libsodium, never the
// password itself.
#pragma once

#include <optional>
#include <string>

namespace klondar::server {

// The encoded hash (algorithm, parameters and salt included); nothing when libsodium
// cannot start or runs out of memory.
std::optional<std::string> HashPassword(const std::string& password);
bool PasswordMatches(const std::string& hash, const std::string& password);

}  // namespace klondar::server
