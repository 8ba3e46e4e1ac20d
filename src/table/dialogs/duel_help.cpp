/*
 * Picks the duel help page by language and copies a page from the program's resources into the
 * "Help" folder beside the program.
 */
#include "table/dialogs/duel_help.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace klondar::table {

namespace {
constexpr int kRussian = 1;
}  // namespace

QString DuelHelpPageName(int language) {
  return language == kRussian ? "duel-ru.html" : "duel-en.html";
}

QString WriteShippedHelpPage(const std::filesystem::path& programFolder, const QString& name) {
  QFile page(":/help/" + name);
  // A page missing from the resources gives an empty path.
  if (!page.open(QIODevice::ReadOnly)) return {};
  const QDir folder(QString::fromStdString((programFolder / "Help").string()));
  if (!folder.exists() && !QDir().mkpath(folder.path())) return {};
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any earlier page whole.
  QSaveFile out(folder.filePath(name));
  if (!out.open(QIODevice::WriteOnly)) return {};
  out.write(page.readAll());
  if (!out.commit()) return {};
  return folder.filePath(name);
}

}  // namespace klondar::table
