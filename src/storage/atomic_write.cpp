#include "storage/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <system_error>

namespace klondar::storage {
namespace fs = std::filesystem;

namespace {

constexpr fs::perms kAnyWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

WriteResult Failed(std::string reason) { return WriteResult{false, std::move(reason)}; }

// The new file's name: the file's own, a dot, 8 lowercase hex digits, ".tmp".
constexpr const char* kTemporarySuffix = ".%08x.tmp";
constexpr std::size_t kTemporarySuffixLength = 13;

// Opens a fresh file beside `file` that did not exist before ("x": never reuse one).
std::FILE* CreateBeside(const fs::path& file, fs::path& created) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 8; ++attempt) {
    char suffix[kTemporarySuffixLength + 1];
    std::snprintf(suffix, sizeof suffix, kTemporarySuffix, static_cast<unsigned>(entropy()));
    fs::path candidate = file;
    candidate += suffix;
    if (std::FILE* out = std::fopen(candidate.c_str(), "wbx")) {
      created = candidate;
      return out;
    }
    std::error_code ec;
    if (!fs::exists(candidate, ec)) break;  // not a clash: the folder refuses new files
  }
  return nullptr;
}

// Makes a rename in the folder survive a power cut. Some file systems cannot flush a
// folder; the new file is in place by then either way, so a refusal is not a failure.
void FlushFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool IsMarkedReadOnly(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  return !ec && fs::exists(status) && (status.permissions() & kAnyWrite) == fs::perms::none;
}

WriteResult ReplaceFile(const fs::path& file, std::string_view bytes) {
  std::error_code ec;
  const fs::file_status old = fs::status(file, ec);
  const bool oldExists = !ec && fs::exists(old);
  if (oldExists && !fs::is_regular_file(old)) return Failed("not a regular file");
  if (oldExists && (old.permissions() & kAnyWrite) == fs::perms::none) {
    return Failed("the file is read-only");
  }

  fs::path temporary;
  std::FILE* out = CreateBeside(file, temporary);
  if (out == nullptr) return Failed("cannot create a file in its folder");
  // On the disk before the rename: otherwise a power cut can leave the new name on an
  // empty file.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                       std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    fs::remove(temporary, ec);
    return Failed("cannot write the new contents (disk full?)");
  }
  if (oldExists) fs::permissions(temporary, old.permissions(), ec);
  fs::rename(temporary, file, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return Failed("cannot put the new file in place");
  }
  FlushFolder(file.parent_path());
  return WriteResult{true, {}};
}

std::string_view ReplacedFileName(std::string_view temporaryName) {
  if (temporaryName.size() <= kTemporarySuffixLength || !temporaryName.ends_with(".tmp")) return {};
  const std::string_view base =
      temporaryName.substr(0, temporaryName.size() - kTemporarySuffixLength);
  const std::string_view dotAndHex = temporaryName.substr(base.size(), 9);
  if (dotAndHex[0] != '.') return {};
  for (const char c : dotAndHex.substr(1)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return {};
  }
  return base;
}

}  // namespace klondar::storage
