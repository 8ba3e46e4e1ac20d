// The game: the main window against the computer. The only option is --home DIR, the
// folder the program keeps its files in (by default a data folder of the user); --help and
// --version answer without a window.
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstring>

#include "table/look/resource_library.h"
#include "table/shell/program_folder.h"
#include "table/shell/program_start.h"

int main(int argc, char** argv) {
  // Before the application: these need no display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      // Only to learn the program's own folder.
      const QCoreApplication core(argc, argv);
      std::printf(
          "usage: klondar [--home DIR]\n"
          "  --home DIR   the folder of the game's settings, club, history and recordings\n"
          "               (by default the user's data folder for the game)\n"
          "  --help       this text\n"
          "  --version    the game's version\n"
          "Resource libraries are taken from the program folder, then its parent, then\n"
          "%s\n",
          qPrintable(klondar::table::ShippedLibraryFolder(QCoreApplication::applicationDirPath())));
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("klondar " KLONDAR_VERSION "\n");
      return 0;
    }
  }
  QApplication app(argc, argv);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  const auto start = klondar::table::ParseStartArguments(arguments);
  if (!start) {
    std::fprintf(stderr, "usage: klondar [--home DIR]\n");
    return 2;
  }
  const QString folder = klondar::table::PrepareProgramFolder(*start);
  if (folder.isEmpty()) {
    QMessageBox::critical(nullptr, "Klondar", "Cannot create the program folder.");
    return 1;
  }
  // A refused start has said why and leaves the settings as they were; the window writes
  // them when it closes.
  const auto program = klondar::table::StartProgram(folder.toStdString());
  if (!program) return 1;
  program->window->show();
  return QApplication::exec();
}
