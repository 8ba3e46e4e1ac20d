/*
 * Reads, writes and removes the login file. ParseLoginText and FormatLoginText convert between its
 * cp1251 lines and a Login, while ReadLogin and SaveLogin add file access through ReadSmallFile
 * and ReplaceFile.
 */
#include "storage/login_file.h"

#include <vector>

#include "storage/account_protection.h"
#include "storage/cp1251.h"
#include "storage/file_read.h"
#include "storage/fixed_text.h"

namespace klondar::storage {
namespace {

constexpr std::string_view kHeader = "Vel User File";
constexpr std::size_t kMaxLoginBytes = 4096;

}  // namespace

std::optional<Login> ParseLoginText(std::string_view bytes) {
  const std::vector<std::string_view> lines = SplitLines(bytes);
  // Lines after the third are ignored. A password line that UnprotectAccountValue refuses rejects
  // the whole login.
  if (lines.size() < 3 || lines[0] != kHeader) return std::nullopt;
  if (lines[1].empty() || HasControlByte(lines[1])) return std::nullopt;
  std::optional<std::string> password = UnprotectAccountValue(lines[2]);
  if (!password) return std::nullopt;
  return Login{Cp1251ToUtf8(lines[1]), std::move(*password)};
}

std::optional<std::string> FormatLoginText(const Login& login) {
  // Control bytes become spaces so that the nick passes ParseLoginText's HasControlByte test when
  // it is read back.
  const std::string nick = ControlsToSpaces(Utf8ToCp1251(login.nick));
  if (nick.empty()) return std::nullopt;
  return JoinCrLf({std::string(kHeader), nick, ProtectAccountValue(login.password)});
}

std::optional<Login> ReadLogin(const std::filesystem::path& sharedFolder) {
  const FileBytes read = ReadSmallFile(sharedFolder / kLoginFileName, kMaxLoginBytes);
  if (read.status != ReadStatus::kRead) return std::nullopt;
  return ParseLoginText(read.bytes);
}

WriteResult SaveLogin(const std::filesystem::path& sharedFolder, const Login& login) {
  const std::optional<std::string> text = FormatLoginText(login);
  if (!text) return WriteResult{false, "no nick"};
  return ReplaceFile(sharedFolder / kLoginFileName, *text);
}

bool DeleteLogin(const std::filesystem::path& sharedFolder) {
  std::error_code ec;
  // remove reports no error when the file is already absent, so a missing file also counts as
  // deleted.
  std::filesystem::remove(sharedFolder / kLoginFileName, ec);
  return !ec;
}

}  // namespace klondar::storage
