// "World Top Ten": seven categories, each on its tab with its heading. The rating of the
// accounts and the results tables of accounts, Windows and Android players come from the
// club's service (read again every 10 seconds), the tournament's by score, rating or games,
// the local and network clubs' best results from their files. A read that fails shows "No
// Connect".
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "online/club_service.h"
#include "storage/club_file.h"
#include "storage/settings.h"

class QLabel;
class QPushButton;
class QTabBar;
class QTableWidget;
class QTimer;

namespace klondar::table {

enum class WorldCategory {
  kAccountRating,
  kAccountCycles,
  kWindowsCycles,
  kAndroidCycles,
  kTournament,
  kLocalGames,
  kNetGames,
};
inline constexpr int kWorldCategories = 7;

// Who "your" entries of a results table belong to.
struct WorldIdentity {
  std::string nick, city;
};

struct WorldTopTenSources {
  using LocalTopTen = std::array<storage::TopTenEntry, storage::kTopTenPlaces>;
  // Nothing when the club's file could not be read.
  std::optional<LocalTopTen> localGames, netGames;
  // The passport; the account, when one is signed in, for the accounts' table.
  WorldIdentity passport;
  // The settings whose passport the window's "Passport" button edits; none: no button.
  storage::Settings* passportSettings = nullptr;
  std::optional<WorldIdentity> account;
};

class TFormWorldTopTen : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kRefreshMs = 10000;
  // Each read of a refresh gives up after this long.
  static constexpr int kReadTimeoutMs = 3000;

  TFormWorldTopTen(online::ClubService& club, WorldTopTenSources sources, int design,
                   QWidget* parent);

  void ShowCategory(WorldCategory category);
  WorldCategory Category() const { return category_; }
  // Reads the shown category again.
  void Refresh();

  // What a player sees: the heading, the rows' texts by column, "Number of games" and the
  // own entries' line, and "No Connect" when the read failed.
  QString Heading() const;
  QString Cell(int row, int column) const;
  int Rows() const;
  QString Count() const;
  QString Own() const;
  // The medal shown beside the own line: its place, 0 when none.
  int MedalPlace() const;
  bool NoConnect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // "s", "r" and "k" choose the tournament's order by score, rating or games.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowResultsTable(int table, const WorldIdentity& identity);
  void ShowRating();
  void ShowLocal(const std::optional<WorldTopTenSources::LocalTopTen>& entries);
  void ShowTournament();
  void ShowNoConnect();
  void EditPassport();
  void ChooseTourOrder(char key);

  online::ClubService& club_;
  WorldTopTenSources sources_;
  int design_;
  WorldCategory category_ = WorldCategory::kAccountRating;
  QTabBar* TabCategory = nullptr;
  QLabel* heading_ = nullptr;
  QTableWidget* GridTop = nullptr;
  QLabel* count_ = nullptr;
  QLabel* own_ = nullptr;
  QLabel* medal_ = nullptr;  // the tournament's own place among the ten
  QLabel* noConnect_ = nullptr;
  QTimer* refresh_ = nullptr;
  std::array<QPushButton*, 3> tourChoice_{};
};

}  // namespace klondar::table
