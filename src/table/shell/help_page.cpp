#include "table/shell/help_page.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace klondar::table {

namespace {
constexpr int kRussian = 1;
}  // namespace

QString HelpPageName(int language) {
  return language == kRussian ? "help-ru.html" : "help-en.html";
}

QString WriteHelpPage(const std::filesystem::path& programFolder, int language) {
  const QString name = HelpPageName(language);
  QFile page(":/help/" + name);
  if (!page.open(QIODevice::ReadOnly)) return {};
  const QDir folder(QString::fromStdString((programFolder / "Help").string()));
  if (!folder.exists() && !QDir().mkpath(folder.path())) return {};
  QSaveFile out(folder.filePath(name));
  if (!out.open(QIODevice::WriteOnly)) return {};
  out.write(page.readAll());
  if (!out.commit()) return {};
  return folder.filePath(name);
}

}  // namespace klondar::table
