// Makes one card library's pictures and its resource list:
//   make_card_library OUTDIR LIBRARY ITEM...
// where ITEM is deck=CODE,wide|narrow,all|courts,SVG or backs or backgrounds.
// Writes the pictures and OUTDIR/LIBRARY.qrc naming every one of them under "/LIBRARY".
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "card_library.h"

namespace {

bool MakeItem(const QString& item) {
  if (item == "backs") return cards::MakeBackSets();
  if (item == "backgrounds") return cards::MakeBackgrounds();
  if (!item.startsWith("deck=")) return false;
  const QStringList parts = item.mid(5).split(',');
  if (parts.size() != 4 || parts[0].size() != 3) return false;
  cards::DeckSource deck;
  deck.code = parts[0];
  deck.narrow = parts[1] == "narrow";
  deck.courtsOnly = parts[2] == "courts";
  deck.svg = parts[3];
  return cards::MakeDeck(deck);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_card_library OUTDIR LIBRARY ITEM...\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString library = QString::fromLocal8Bit(argv[2]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "make_card_library: cannot create %s\n", argv[1]);
    return 1;
  }
  cards::SetOutputDir(dir);
  for (int i = 3; i < argc; ++i) {
    if (!MakeItem(QString::fromLocal8Bit(argv[i]))) {
      std::fprintf(stderr, "make_card_library: cannot make %s\n", argv[i]);
      return 1;
    }
  }
  QSaveFile qrc(QDir(dir).filePath(library + ".qrc"));
  bool ok = qrc.open(QIODevice::WriteOnly);
  if (ok) {
    qrc.write(("<RCC>\n  <qresource prefix=\"/" + library + "\">\n").toUtf8());
    // Pictures are compressed already; rcc is told not to squeeze them again.
    for (const QString& name : cards::Written()) {
      qrc.write(("    <file compress-algo=\"none\">" + name + "</file>\n").toUtf8());
    }
    qrc.write("  </qresource>\n</RCC>\n");
    ok = qrc.commit();
  }
  if (!ok) {
    std::fprintf(stderr, "make_card_library: cannot write %s.qrc\n", qPrintable(library));
    return 1;
  }
  return 0;
}
